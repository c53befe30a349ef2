/*
 * Checks how named on/off states reach the badges that hang on buttons. A state goes to the
 * registry under a button's name; if a badge is registered there it changes at once, otherwise the
 * state waits and is handed to the next badge of that name. A badge takes its name from its parent
 * and leaves the registry when it is destroyed. Further tests follow the wobble of a shown dot
 * frame by frame and let the task module light a badge through the same path.
 */
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/modules/redpoint/RedPointView.h"
#include "game/modules/task/TaskModel.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Scripts::Module;
using RedPoint::RedPointDefinition;
using RedPoint::RedPointView;

namespace {

// A fresh world with a button row, as the main page has it, to hang badges on.
struct RedPointTest : ::testing::Test
{
    // Members are initialized in declaration order, so the world has to stay first: the registry
    // reference and the button row below are both obtained with a world already in place.
    engine::World world;
    RedPointDefinition& points = RedPointDefinition::Instance();
    engine::GameObject* row = engine::GameObject::Create("Buttons");

    engine::GameObject* Button(const std::string& name)
    {
        auto* button = engine::GameObject::Create(name, row);
        engine::ui::RectTransform::Of(button);
        return button;
    }
    // The ASSERT macros need a function that returns void, so a failed attach is only recorded
    // here and the null still goes back to the test.
    RedPointView* Badge(const std::string& name)
    {
        RedPointView* badge = RedPointView::Attach(Button(name));
        EXPECT_NE(badge, nullptr) << "the shipped template " << RedPointView::TemplatePath;
        return badge;
    }
    // The dot's tilt in degrees, -180 to 180.
    static float RotationZ(RedPointView* badge)
    {
        // Euler angles can come back as 0 to 360, where a tilt of -20 reads as 340; subtracting
        // 360 from readings above 180 restores the sign that the swing limits are compared with.
        float z = badge->GetGameObject().FindChild("Dot")->GetTransform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(RedPointTest, AStateSetBeforeTheBadgeExistsIsWhatItStartsWith)
{
    // No button exists yet, so these calls can only leave waiting states. The two calls for the
    // shop differ in both flag and text, which shows that the later one replaces the whole state
    // and not just a part of it.
    points.SetRedPointActive("TaskButton", true, "New!");
    points.SetRedPointActive("ShopButton", true, "Free!");
    points.SetRedPointActive("ShopButton", false, "Later"); // replaces the earlier wait
    EXPECT_EQ(points.Find("TaskButton"), nullptr);

    RedPointView* task = Badge("TaskButton");
    RedPointView* shop = Badge("ShopButton");
    EXPECT_EQ(points.Find("TaskButton"), task);
    EXPECT_TRUE(task->IsShown());
    EXPECT_EQ(task->Desc(), "New!");
    EXPECT_FALSE(shop->IsShown());
    EXPECT_EQ(shop->Desc(), "Later");
    EXPECT_TRUE(points.ActiveState().empty()) << "a state is applied once, then dropped";
}

// With a badge registered, a state is applied directly and nothing is left waiting, so the map of
// waiting states is still empty at the end.
TEST_F(RedPointTest, ABadgeWithoutAWaitingStateStartsHiddenAndFollowsLaterCalls)
{
    RedPointView* mail = Badge("EmailButton");
    EXPECT_EQ(mail->RedPointName(), "EmailButton");
    EXPECT_FALSE(mail->IsShown());
    points.SetRedPointActive("EmailButton", true, "3");
    EXPECT_TRUE(mail->IsShown());
    EXPECT_EQ(mail->Desc(), "3");
    points.SetRedPointActive("EmailButton", false, "");
    EXPECT_FALSE(mail->IsShown());
    EXPECT_TRUE(points.ActiveState().empty());
}

TEST_F(RedPointTest, AShownBadgeWobblesAndAHiddenOneStops)
{
    RedPointView* badge = Badge("TurntableButton");
    engine::GameObject* dot = badge->GetGameObject().FindChild("Dot");
    auto& tweens = world.Get<engine::Tweens>();
    points.SetRedPointActive("TurntableButton", true, "Free!");
    // The tilted starting pose is set by the call itself: no frame has been stepped yet.
    EXPECT_NEAR(RotationZ(badge), -20.0f, 0.01f);
    EXPECT_TRUE(tweens.IsTweening(dot));
    float minZ = 0, maxZ = 0, minScale = 1;
    // The extremes are gathered over all 60 frames, because no single frame is sure to fall on a
    // turning point. For the same reason the limits below ask for 19 degrees and not the full 20.
    for (int frame = 0; frame < 60; ++frame) // one second: two full swings
    {
        world.Step(1.0f / 60.0f);
        minZ = std::min(minZ, RotationZ(badge));
        maxZ = std::max(maxZ, RotationZ(badge));
        minScale = std::min(minScale, dot->GetTransform().LocalScale().x);
    }
    EXPECT_LT(minZ, -19.0f);
    EXPECT_GT(maxZ, 19.0f);
    EXPECT_LT(minScale, 0.91f);
    // The dot shrinks to 0.9 at the least; the small allowance covers float rounding and nothing
    // more.
    EXPECT_GE(minScale, 0.9f - 1e-4f);

    points.SetRedPointActive("TurntableButton", false, "Free!");
    EXPECT_FALSE(tweens.IsTweening(dot));
    // Showing it again starts over from the tilted pose at full size.
    world.Step(0.05f);
    // The badge was stopped at some point of its swing, so angle and scale must be reset when it
    // is shown again. Otherwise the new wobble would begin from a leftover pose.
    points.SetRedPointActive("TurntableButton", true, "Free!");
    EXPECT_NEAR(RotationZ(badge), -20.0f, 0.01f);
    EXPECT_FLOAT_EQ(dot->GetTransform().LocalScale().x, 1.0f);
    // A hidden button stops its badge too, and its return restarts it.
    row->SetActive(false);
    EXPECT_FALSE(tweens.IsTweening(dot));
    row->SetActive(true);
    EXPECT_TRUE(tweens.IsTweening(dot));
}

TEST_F(RedPointTest, ADestroyedBadgeUnregistersAndLaterStatesWaitForTheNextOne)
{
    RedPointView* first = Badge("TaskButton");
    // Destroying the button takes the badge with it, as its child. The registry is read only after
    // a step, so the test says nothing about the moment between the call and that step.
    engine::GameObject::Destroy(first->GetGameObject().Parent());
    world.Step(0.02f);
    EXPECT_EQ(points.Find("TaskButton"), nullptr);
    EXPECT_TRUE(points.RedPoints().empty());
    points.SetRedPointActive("TaskButton", true, "New!");
    ASSERT_EQ(points.ActiveState().count("TaskButton"), 1u);
    // The waiting state must go to the new badge. Had the destroyed one stayed registered, the
    // call above would have gone to it and nothing would wait here.
    RedPointView* second = Badge("TaskButton");
    EXPECT_TRUE(second->IsShown());
}

TEST_F(RedPointTest, AReplacedBadgeGoingAwayLeavesItsSuccessorRegistered)
{
    RedPointView* old = Badge("ShopButton");
    RedPointView* replacement = Badge("ShopButton"); // a second button of that name registers over it
    EXPECT_EQ(points.Find("ShopButton"), replacement);
    // Here only the old badge is destroyed, not its button. Its leaving must compare the
    // registered badge with itself: removal by name alone would drop the replacement.
    engine::GameObject::Destroy(&old->GetGameObject());
    world.Step(0.02f);
    EXPECT_EQ(points.Find("ShopButton"), replacement);
    points.SetRedPointActive("ShopButton", true, "Free!");
    EXPECT_TRUE(replacement->IsShown());
}

TEST_F(RedPointTest, ABadgeWithoutAParentStaysUnregistered)
{
    // The template is instantiated without a button above it. With no parent to take a name from,
    // the badge has no key to register under.
    auto* loose = world.GetResources().Instantiate(RedPointView::TemplatePath);
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(points.RedPoints().empty());
    EXPECT_TRUE(loose->GetComponent<RedPointView>()->RedPointName().empty());
}

TEST_F(RedPointTest, TheTaskChecksLightTheTaskButton)
{
    world.GetClock().SetLocalOffset(0);
    world.GetClock().SetLocal(*engine::Clock::Parse("2026-03-01 10:00:00"));
    auto& tasks = Task::TaskModel::Instance();
    // The target is read from the task table instead of being written here, so the test still
    // holds when the table's number changes. Fetching the module first also matters: without it no
    // progress is checked.
    int target = Task::TaskModel::GetCompleteConditionNum(*tasks.Task(1));
    auto& player = Player::PlayerInfoModel::Instance();
    player.CombineCarNum(); // the first read of the day starts it
    player.SetCombineCarNum(target);
    // The main page is not built yet: the state waits for the badge.
    RedPointView* badge = Badge(Task::TaskModel::RedPointName);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_EQ(badge->Desc(), Task::TaskModel::RedPointText);
}

} // namespace
