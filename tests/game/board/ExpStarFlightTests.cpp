// The experience stars of a merge on a loaded game: they fly over the interface from the merged
// vehicle to the main page's level bar, and the bar shows the merge's experience once they are in.
#include "tests/game/board/BoardFixture.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/ExpStar.h"
#include "game/core/CommonObjects.h"

namespace {

using namespace boardtest;

TEST(ExpStarFlight, AMergeSendsItsStarsToTheLevelBarAndTheBarFillsWhenTheyArrive)
{
    BoardGame g;
    BoardGame::Scope s(g);
    engine::GameObject* barNode = Com::Orvane::Core::CommonObjects::LevelBar();
    ASSERT_NE(barNode, nullptr);
    auto* bar = barNode->GetComponent<engine::ui::Slider>();
    ASSERT_NE(bar, nullptr);
    // Taken before the merge, as the bar is later compared with it both during and after the
    // flight.
    float before = bar->Value();

    g.Place(1, 2);
    uint32_t a = g.SlotOf(1), b = g.SlotOf(1, a);
    // Drag lets only 0.4 s pass, so the star is still on its way during the checks below.
    g.Drag(a, b);
    ASSERT_EQ(g.Level(b), 2);
    // The player's experience is already counted here; only the bar waits for the star.
    ASSERT_EQ(g.Player().RoleExp(), 4);
    EXPECT_EQ(ExpStar::InFlight(), ExpStar::ExpToNum(4)) << "merge_exp 4 sends one star";
    EXPECT_FLOAT_EQ(bar->Value(), before) << "the experience waits for its star";

    ExpStar* star = nullptr;
    // Pooled stars may be in the scene too, so m_out picks out the one that is flying.
    g.World().GetScene().ForEachObject([&star](engine::GameObject& o) {
        if (auto* st = o.GetComponent<ExpStar>(); st && st->m_out)
        {
            star = st;
        }
    });
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetGameObject().Parent()->Name(), "ExpStars") << "over the interface";
    glm::vec2 target = engine::ui::RectTransform::Of(barNode)->WorldRect().Center();
    // The end point may lie up to about 8 units sideways and 5 up or down from the bar's centre.
    EXPECT_NEAR(star->targetPos.x, target.x, 8.0f);
    EXPECT_NEAR(star->targetPos.y, target.y, 5.0f);
    auto* canvas = barNode->GetComponentInParent<engine::ui::Canvas>();
    // Dividing by the canvas scale turns screen pixels into the canvas units that the star's
    // positions use.
    glm::vec2 from = g.Screen(&g.Car(b)->GetGameObject()) / canvas->ScaleFactor();
    EXPECT_NEAR(star->startPos.x, from.x, 1.0f) << "from the merged vehicle";
    EXPECT_NEAR(star->startPos.y, from.y, 1.0f);

    // With the 0.4 s of the drag this makes 1.6 s, enough for a single star to arrive.
    g.Advance(1.2);
    EXPECT_EQ(ExpStar::InFlight(), 0);
    EXPECT_GT(bar->Value(), before) << "the star has brought the experience";
    EXPECT_FLOAT_EQ(bar->Value(), 4.0f / 18.0f) << "4 of the 18 points to level 2";
}

} // namespace
