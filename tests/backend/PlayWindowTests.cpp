// What a player must see in the window, checked in the pixels: overlays and notices on a layer that
// is drawn on the screen.
#include "WindowFixture.h"
#include "app/console/GameRun.h"
#include "app/console/Hotkeys.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "tests/app/console/ConsoleScript.h"

namespace {

class PlayWindowTests : public WindowFixture
{
  protected:
    static lapmerge::RunOptions NoGuide()
    {
        lapmerge::RunOptions options;
        options.skipFirstGuide = true;
        return options;
    }
};

} // namespace

// F1's help and a save notice show over the board: the help's dark panel in the middle of the
// window, the notice's red strip along its top.
TEST_F(PlayWindowTests, HelpOverlayAndSaveNoticeShowOnTheScreen)
{
    lapmerge::GameRun run(NoGuide());
    engine::World& world = run.World();
    engine::World::Scope scope(world);
    run.Advance(3.0);
    const glm::ivec2 middleMin(width / 2 - 100, height / 2 - 40), middleMax(width / 2 + 100, height / 2 + 40);
    const glm::ivec2 stripMin(40, 6), stripMax(width - 40, 36);
    auto before = Draw(world);

    ASSERT_EQ(lapmerge::PressHotkey(world, "F1").did, "help shown");
    run.Save().SetOpeningNotice("Restored from the backup of 2027-01-03 21:00");
    run.Advance(0.1);
    auto shown = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(shown, ::testing::TempDir() + "help-and-notice.png"));

    glm::vec3 middle = Mean(shown, middleMin, middleMax);
    EXPECT_GT(glm::length(middle - Mean(before, middleMin, middleMax)), 0.1f) << "the help changed nothing";
    EXPECT_LT(std::max({middle.r, middle.g, middle.b}), 0.35f) << "no dark help panel in the middle";
    glm::vec3 strip = Mean(shown, stripMin, stripMax);
    EXPECT_GT(strip.r, 0.35f) << "no red notice strip at the top";
    EXPECT_LT(strip.g, 0.25f) << "no red notice strip at the top";

    ASSERT_EQ(lapmerge::PressHotkey(world, "F1").did, "help hidden");
    run.Advance(0.1);
    auto hidden = Draw(world);
    EXPECT_LT(glm::length(Mean(hidden, middleMin, middleMax) - Mean(before, middleMin, middleMax)), 0.05f)
        << "the help stays after F1 again";
    run.Quit();
}

// The special reward's banner in the pixels: queued while the profile is open it draws nothing over
// it; on the bare main page it shows; a window opened while it shows is drawn over it.
TEST_F(PlayWindowTests, TheSpecialRewardBannerWaitsForAWindowAndSitsBelowALaterOne)
{
    lapmerge::GameRun run(NoGuide());
    engine::World& world = run.World();
    engine::World::Scope scope(world);
    run.Advance(3.0);
    Draw(world);
    run.Advance(0.1);
    auto bare = Draw(world);
    consoletest::Play(run, "click main:role\nadvance 0.6\n");
    auto profile = Draw(world);
    auto* panel = engine::GameObject::Find("MainWindow")->FindChild("Menu/InfomationPageView/Panel");
    ASSERT_NE(panel, nullptr);
    auto box = [&](engine::GameObject* node) {
        float s = node->GetComponentInParent<engine::ui::Canvas>()->ScaleFactor();
        auto r = engine::ui::RectTransform::Of(node)->WorldRect();
        return std::pair<glm::ivec2, glm::ivec2>{{int(r.min.x * s), height - int(r.max.y * s)},
                                                 {int(r.max.x * s), height - int(r.min.y * s)}};
    };
    auto panelBox = box(panel);

    using namespace Com::Orvane::Scripts::Module::Reward;
    SpecialRewardDefinition::AddToRewardInfos(RewardInfo(RewardType::Box, 1));
    SpecialRewardDefinition::OpenNextSpecialRewardView();
    run.Advance(0.6);
    auto waiting = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(waiting, ::testing::TempDir() + "banner-waiting.png"));
    // The banner would slide in across the top of the window.
    const glm::ivec2 topMin(0, 0), topMax(width, height / 3);
    EXPECT_LT(glm::length(Mean(waiting, topMin, topMax) - Mean(profile, topMin, topMax)), 0.01f)
        << "the banner shows over the open profile";

    consoletest::Play(run, "back\nadvance 0.6\n");
    auto* strip = engine::GameObject::Find("MainWindow")->FindChild("MainWindow/SpecialRewardView/Strip");
    if (!strip)
    {
        for (auto* v :
             engine::GameObject::Find("MainWindow")->GetComponentsInChildren<engine::ui::RectTransform>())
        {
            if (v->GetGameObject().Name() == "Strip" && v->GetGameObject().ActiveInHierarchy())
            {
                strip = &v->GetGameObject();
            }
        }
    }
    ASSERT_NE(strip, nullptr) << "no banner once the profile closed";
    auto stripBox = box(strip);
    auto shown = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(shown, ::testing::TempDir() + "banner-shown.png"));
    EXPECT_GT(glm::length(Mean(shown, stripBox.first, stripBox.second) -
                          Mean(bare, stripBox.first, stripBox.second)),
              0.05f)
        << "the banner does not show on the bare main page";

    // Opened while the banner shows: where the profile's panel and the banner meet, the panel is seen.
    consoletest::Play(run, "click main:role\nadvance 0.6\n");
    auto over = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(over, ::testing::TempDir() + "banner-under.png"));
    glm::ivec2 min = glm::max(panelBox.first, stripBox.first),
               max = glm::min(panelBox.second, stripBox.second);
    ASSERT_TRUE(min.x < max.x && min.y < max.y) << "the banner and the panel do not meet";
    EXPECT_LT(glm::length(Mean(over, min, max) - Mean(profile, min, max)), 0.02f)
        << "the banner covers the profile opened over it";
    run.Quit();
}
