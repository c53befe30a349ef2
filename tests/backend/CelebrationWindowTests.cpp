// The new kart's celebration in the pixels: the kart shows large on its stage, and its glow
// surrounds it without hiding it.
#include "WindowFixture.h"
#include "app/console/GameRun.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewConsole.h"

namespace {

using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::UnlockHero::UnlockHeroView;

class CelebrationWindowTests : public WindowFixture
{
};

// The screen rectangle of a UI node, in image rows from the top.
struct PixelBox
{
    glm::ivec2 min, max;
};

PixelBox OnScreen(engine::GameObject& node, int height)
{
    auto* canvas = node.GetComponentInParent<engine::ui::Canvas>();
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    auto r = engine::ui::RectTransform::Of(&node)->WorldRect();
    return {{int(r.min.x * s), height - int(r.max.y * s)}, {int(r.max.x * s), height - int(r.min.y * s)}};
}

} // namespace

TEST_F(CelebrationWindowTests, TheNewKartShowsLargeAndItsGlowLeavesItInSight)
{
    lapmerge::RunOptions options;
    options.skipFirstGuide = true;
    lapmerge::GameRun run(options);
    engine::World& world = run.World();
    engine::World::Scope scope(world);
    run.Advance(3.0);
    PlayerInfoModel::Instance().SetRoleUnlockHero(13);
    run.Advance(3.5);
    auto* view =
        dynamic_cast<UnlockHeroView*>(Com::Orvane::Core::ViewConsole::FindOpenView("UnlockHeroView"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Phase(), "infos");
    auto* panel = view->GetGameObject().FindChild("Panel");
    auto* stage = view->GetGameObject().FindChild("Panel/Stage");
    ASSERT_TRUE(panel && stage);
    // The first frame tells the game the window's size; the next lays the view out for it.
    Draw(world);
    run.Advance(0.1);
    PixelBox p = OnScreen(*panel, height), st = OnScreen(*stage, height);
    auto glowing = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(glowing, ::testing::TempDir() + "new-kart.png"));
    view->effectParticle->SetActive(false);
    view->surroundParticle->SetActive(false);
    auto bare = Draw(world);
    view->effectParticle->SetActive(true);
    view->surroundParticle->SetActive(true);

    // The kart: what differs from the panel's own colour on the stage, with the glow put away.
    glm::vec3 plate = glm::vec3(bare.At(st.min.x + 4, st.min.y + 4));
    int left = width, right = -1, top = height, bottom = -1, kart = 0, kept = 0;
    for (int y = std::max(st.min.y, 0); y < std::min(st.max.y, height); ++y)
    {
        for (int x = std::max(st.min.x, 0); x < std::min(st.max.x, width); ++x)
        {
            glm::vec3 c(bare.At(x, y));
            if (glm::length(c - plate) < 0.08f)
            {
                continue;
            }
            ++kart;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            kept += glm::length(glm::vec3(glowing.At(x, y)) - c) < 0.12f ? 1 : 0;
        }
    }
    ASSERT_GT(kart, 0) << "no kart on the stage";
    EXPECT_GT(top, st.min.y) << "the kart runs over the stage's top, into the title";
    float panelWidth = float(p.max.x - p.min.x);
    EXPECT_GE(float(right - left), 0.4f * panelWidth)
        << "the kart is " << right - left << " px of " << panelWidth;
    EXPECT_GE(float(bottom - top), 0.15f * float(p.max.y - p.min.y));
    EXPECT_GE(float(kept), 0.6f * float(kart)) << "the glow covers the kart: " << kept << " of " << kart;
    run.Quit();
}
