// The drones and their gift played through the console: when the gift drone flies, the tutorial
// drone and its guide, `tap drone`, and the gift window's price, video and draw.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "game/config/CfgFreeBonus.h"
#include "game/config/CfgGoods.h"
#include "game/config/CfgGuideHelp.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/uav/UAVCommand.h"
#include "game/modules/ufogift/UFOGiftModel.h"
#include "game/modules/ufogift/UFOGiftView.h"
#include "game/platform/DesktopHostActivity.h"
#include "game/player/PlayerInfoModel.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using Com::Orvane::Core::EventBus;
using Com::Orvane::Scripts::Module::Guide::GuideEvent;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::UAV::UAVCommand;
using Com::Orvane::Scripts::Module::UFOGift::UFOGiftModel;
using Com::Orvane::Scripts::Module::UFOGift::UFOGiftView;
using consoletest::Play;

// Plays the two kinds of drone through a simulated game: a test sets the player's level, moves
// game time on, and reads what flew from the console's `state` line or from the scene itself.
// DroneRun carries the helpers for this, and DroneGuideRun runs the same game with the opening
// guide left in. Gift flights hang on a tick every 30 seconds, so the tests measure or outwait
// that tick and then step around it. Code that reaches models or scene objects directly opens a
// World::Scope on the run it means.
lapmerge::RunOptions Options(bool guides)
{
    lapmerge::RunOptions o;
    o.skipFirstGuide = !guides;
    // Fixed clock, offset and seed keep runs alike. FirstTick depends on this: the time it
    // measures in a game of its own has to hold for the fixture's run too.
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = 11;
    return o;
}

class DroneRun : public consoletest::ConsoleRun
{
  protected:
    explicit DroneRun(bool guides = false) : ConsoleRun(Options(guides)) {}

    // Each call asks for a fresh `state`, so calls on either side of an Advance describe different
    // moments.
    nlohmann::json Drone() { return Line("state")["drone"]; }
    bool GiftDroneOut()
    {
        engine::World::Scope scope(run.World());
        // Before the command runs there is no follower to ask, and that counts as no gift drone.
        auto* gift = UAVCommand::Running() ? UAVCommand::Running()->GiftFollower() : nullptr;
        return gift && gift->GetGameObject().ActiveInHierarchy();
    }
    double Now() { return Line("state")["time"].get<double>(); }
    // Plays in small steps up to game time t; false as soon as the gift drone shows.
    bool NoGiftDroneUntil(double t)
    {
        // Stops at the last whole step that fits, so the clock ends less than 0.25 s short of t
        // and not past it. From 10.0 with t = 10.6 it plays to 10.25 and 10.5, then stops because
        // 10.75 is too late.
        while (Now() + 0.25 <= t)
        {
            run.Advance(0.25);
            if (GiftDroneOut())
            {
                return false;
            }
        }
        return true;
    }
    // The game time of the first 30-second tick, as a run at level 6 from the start sees it.
    static double FirstTick()
    {
        // A separate game takes the measurement, so the fixture's own run has not moved when the
        // caller gets the answer.
        lapmerge::GameRun probe(Options(false));
        {
            engine::World::Scope scope(probe.World());
            PlayerInfoModel::Instance().SetRoleUnlockHero(6);
        }
        // 400 steps of 0.1 s cover 40 s, enough for one 30-second tick. The small step also means
        // the returned time is at most about 0.1 s later than the launch.
        for (int i = 0; i < 400; ++i)
        {
            probe.Advance(0.1);
            engine::World::Scope scope(probe.World());
            auto* gift = UAVCommand::Running()->GiftFollower();
            if (gift->GetGameObject().ActiveInHierarchy())
            {
                return probe.World().GetTime().time;
            }
        }
        return -1.0;
    }
    // Sets the level on the model without a console line. Listeners hear of it before this
    // returns, as the guide test below checks right after the call.
    void SetLevel(int level)
    {
        engine::World::Scope scope(run.World());
        PlayerInfoModel::Instance().SetRoleUnlockHero(level);
    }
    // Finds the gift window only while it is active under MainWindow, and gives null otherwise.
    // The scene owns the window, so ask again after each step instead of keeping the pointer.
    UFOGiftView* GiftView()
    {
        engine::World::Scope scope(run.World());
        auto* root = engine::GameObject::Find("MainWindow");
        for (auto* v : root ? root->GetComponentsInChildren<UFOGiftView>() : std::vector<UFOGiftView*>{})
        {
            if (v->GetGameObject().ActiveInHierarchy())
            {
                return v;
            }
        }
        return nullptr;
    }
};

class DroneGuideRun : public DroneRun
{
  protected:
    DroneGuideRun() : DroneRun(true) {}
};

TEST_F(DroneRun, TheGiftDroneFliesFromLevelSixAtTheNextTickAndNeverAtLevelFive)
{
    // The later ticks are reckoned from this one, at about first + 30 and first + 60.
    double first = FirstTick();
    ASSERT_GT(first, 29.9) << "the first flight waits 30 s after the board starts";
    ASSERT_LT(first, 33.0);
    // Level 5 through two ticks: the gift drone stays home (the tutorial drone may fly).
    Line(PAST_THE_GUIDE_LINE);
    SetLevel(5);
    // This span takes in the ticks at first and first + 30, so level 5 is refused twice.
    EXPECT_TRUE(NoGiftDroneUntil(first + 30.5)) << "a gift drone flew at level 5";
    // Level 6 between two ticks: nothing until the next one, then the flight.
    SetLevel(6);
    // The third tick may really come 0.1 s before first + 60, because of FirstTick's step, so the
    // quiet span has to end at 59.8.
    EXPECT_TRUE(NoGiftDroneUntil(first + 59.8)) << "the flight did not wait for the 30-second tick";
    // The clock stood between first + 59.55 and first + 59.8. Half a second more puts it just past
    // the tick, with the drone still in the first tenth of its path.
    run.Advance(0.5);
    EXPECT_TRUE(GiftDroneOut());
    auto drone = Drone();
    EXPECT_EQ(drone["flying"], true);
    EXPECT_EQ(drone["tutorial"], false);
    EXPECT_GT(drone["position"].get<double>(), 0.0);
    EXPECT_LT(drone["position"].get<double>(), 0.1);
    // Untapped, it finishes its path and is out of the sky until the next tick sends it again.
    run.Advance(25);
    EXPECT_EQ(Drone()["flying"], false);
    EXPECT_FALSE(GiftDroneOut()) << "the drone stayed in the sky at the end of its path";
    run.Advance(5.5);
    EXPECT_EQ(Drone()["flying"], true);
    EXPECT_LT(Drone()["position"].get<double>(), 0.1);
}

TEST_F(DroneRun, ATapStopsTheDroneAndOpensTheGiftWindowOnce)
{
    auto answer = Line("tap drone");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], "no drone is flying");
    SetLevel(6);
    // The first tick comes before 33 s, so at 35 s the drone is already on its way.
    run.Advance(35);
    ASSERT_EQ(Drone()["flying"], true);
    // A tap elsewhere on the board opens nothing.
    Line("tapat 20 20");
    run.Advance(0.2);
    EXPECT_EQ(GiftView(), nullptr);
    // Held down over several frames: one window.
    ASSERT_EQ(Line("tap drone")["ok"], true);
    run.Advance(0.3);
    ASSERT_NE(GiftView(), nullptr);
    EXPECT_EQ(Drone()["flying"], false);
    EXPECT_FALSE(GiftDroneOut());
    auto views = Line("state")["views"];
    int gifts = 0;
    // Counts windows by name within the BackGround layer, so a second one opened by the same held
    // tap would make this 2.
    for (const auto& layer : views)
    {
        for (const auto& v : layer["views"])
        {
            gifts += v == "UFOGiftView" && layer["layer"] == "BackGround";
        }
    }
    EXPECT_EQ(gifts, 1);
}

TEST_F(DroneRun, TheGiftCostsThreeDiamondsAndIsTakenOnce)
{
    SetLevel(6);
    run.Advance(35);
    ASSERT_EQ(Line("tap drone")["ok"], true);
    run.Advance(0.3);
    ASSERT_NE(GiftView(), nullptr);
    {
        engine::World::Scope scope(run.World());
        // Replaces the random reward with a known one, so that the balance after buying can be
        // worked out.
        GiftView()->SetReward(Com::Orvane::Scripts::Module::Reward::RewardType::Diamonds, 5);
    }
    struct Case
    {
        int diamonds;
        int after;
        bool closes;
    };
    // The refused purchase goes first because it leaves the window open for the second case. With
    // 2 diamonds nothing is taken; with 3 the price leaves 0 and the reward of 5 makes 5.
    for (const Case c : {Case{2, 2, false}, Case{3, 5, true}})
    {
        Line("set RoleDimond " + std::to_string(c.diamonds));
        Line("state");
        Line("click view:UFOGiftView/m_DiamondBuyButton");
        run.Advance(0.2);
        auto s = Line("state");
        EXPECT_EQ(s["player"]["RoleDimond"], c.after) << c.diamonds << " diamonds";
        EXPECT_EQ(GiftView() == nullptr, c.closes) << c.diamonds << " diamonds";
        if (!c.closes)
        {
            ASSERT_FALSE(s["alerts"].empty());
            EXPECT_EQ(s["alerts"].back(), "Shortage of diamonds");
        }
    }
}

TEST_F(DroneRun, AWatchedVideoPaysTheGiftAndAnUnwatchedOneNothing)
{
    SetLevel(6);
    // The unpaid round must come first: it expects RoleFallHero to be still 0, and the paid round
    // then raises it to 2.
    for (bool paid : {false, true})
    {
        Line(std::string("ads rewarded ") + (paid ? "on" : "off"));
        // Longer than the 30-second tick, so each round gets a flight of its own to tap.
        run.Advance(31);
        ASSERT_EQ(Line("tap drone")["ok"], true) << paid;
        run.Advance(0.3);
        ASSERT_NE(GiftView(), nullptr);
        {
            engine::World::Scope scope(run.World());
            GiftView()->SetReward(Com::Orvane::Scripts::Module::Reward::RewardType::Box, 2);
        }
        Line("click view:UFOGiftView/m_VideoButton");
        // Outlasts the whole video, with 1.5 s over for its result to reach the window.
        run.Advance(Com::Orvane::Core::DesktopHostActivity::RewardedSeconds + 1.5);
        EXPECT_EQ(Line("state")["player"]["RoleFallHero"], paid ? 2 : 0) << paid;
        EXPECT_EQ(GiftView() == nullptr, paid);
        // Without the reward the window stays open, and it has to be closed here so that the next
        // round finds a new one.
        if (!paid)
        {
            ASSERT_EQ(Line("click view:UFOGiftView/m_CloseButton")["ok"], true);
            run.Advance(0.2);
            EXPECT_EQ(GiftView(), nullptr);
        }
    }
}

TEST_F(DroneGuideRun, LevelFiveSendsTheTutorialDroneOnceAndItsTapEndsTheGuideAtTheGift)
{
    Line(PAST_THE_GUIDE_LINE);
    SetLevel(4);
    run.Advance(1);
    std::vector<int> started;
    // Stays open to the end of the test for the dispatcher and the scene lookup. The helpers open
    // their own scopes inside it.
    engine::World::Scope scope(run.World());
    // An event with no row is recorded as 0, so it still shows up as a wrong entry in the list.
    auto listener = engine::Listener<GuideEvent&>(
        [&](GuideEvent& e) { started.push_back(e.Data.empty() ? 0 : e.Data.front()->guide_id); });
    EventBus::GetDispatcher().AddEventListener<GuideEvent>(GuideEvent::START_UP, listener);
    SetLevel(5);
    // No time has passed since SetLevel, so the guide must start within that call and not on a
    // later frame.
    ASSERT_EQ(started, std::vector<int>{10002});
    run.Advance(0.6);
    auto drone = Drone();
    EXPECT_EQ(drone["flying"], true);
    EXPECT_EQ(drone["tutorial"], true);
    // It waits at the path's second point while the guide points at it.
    run.Advance(3);
    auto s = Line("state");
    EXPECT_EQ(s["guide"]["step"], 2);
    ASSERT_EQ(s["guide"]["action"], "tap drone");
    double waiting = s["drone"]["position"].get<double>();
    run.Advance(2);
    // Exact equality is meant: a waiting drone must not creep at all in these 2 seconds.
    EXPECT_EQ(Drone()["position"].get<double>(), waiting);
    ASSERT_EQ(Line("tap drone")["ok"], true);
    run.Advance(0.3);
    s = Line("state");
    EXPECT_EQ(s["guide"]["step"], 3);
    EXPECT_EQ(s["drone"]["flying"], false);
    EXPECT_EQ(engine::GameObject::Find("UAVRoad/UAV/UAVModel"), nullptr);
    EXPECT_NE(GiftView(), nullptr);
    // The same level again, or a way back up to it: no second tutorial drone.
    SetLevel(5);
    SetLevel(4);
    SetLevel(5);
    // Neither setting level 5 again nor climbing back from 4 may add a second start.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(Drone()["flying"], false);
    // The listener writes to a local vector, while the run belongs to the fixture and outlives
    // this body, so it has to be removed before the vector goes.
    EventBus::GetDispatcher().RemoveEventListener<GuideEvent>(GuideEvent::START_UP, listener);
}

TEST_F(DroneRun, NoGiftFlightWhileTheTutorialDroneFliesItsFirstLeg)
{
    double first = FirstTick();
    Line(PAST_THE_GUIDE_LINE);
    SetLevel(4);
    // Called only to move the clock to within 0.75 s of the first tick; the level is too low for a
    // gift flight.
    NoGiftDroneUntil(first - 0.5);
    SetLevel(5);
    // Level 5 sends the tutorial drone and level 6 at once allows gifts, so only the tutorial
    // drone's first leg can hold back the tick in the next second.
    SetLevel(6);
    run.Advance(1.0);
    EXPECT_FALSE(GiftDroneOut()) << "the tick during the tutorial drone's first leg launched a gift";
    EXPECT_EQ(Drone()["tutorial"], true);
}

// The gift drone circling while the tutorial drone waits for its tap: state lists both.
TEST_F(DroneRun, StateListsBothDronesWhenTwoAreOut)
{
    Line("set IsFristGuideOver 1");
    SetLevel(4);
    run.Advance(1.0);
    SetLevel(5);
    run.Advance(4.0);
    SetLevel(6);
    auto drones = Drone()["drones"];
    ASSERT_EQ(drones.size(), 1u);
    EXPECT_EQ(drones[0]["kind"], "tutorial");
    EXPECT_EQ(drones[0]["moving"], false) << "it waits at the path's second point";
    // Waits at most 160 steps of 0.25 s, which is 40 s and so longer than one tick interval.
    for (int i = 0; i < 160 && !GiftDroneOut(); ++i)
    {
        run.Advance(0.25);
    }
    ASSERT_TRUE(GiftDroneOut());
    run.Advance(1.0);
    auto d = Drone();
    ASSERT_EQ(d["drones"].size(), 2u) << d.dump();
    EXPECT_EQ(d["drones"][0]["kind"], "tutorial");
    EXPECT_EQ(d["drones"][1]["kind"], "gift");
    EXPECT_EQ(d["drones"][1]["moving"], true);
    EXPECT_GT(d["drones"][1]["position"].get<double>(), 0.0);
    EXPECT_EQ(d["tutorial"], true) << "`tap drone` still takes the tutorial drone first";
}

TEST_F(DroneRun, TheGiftDrawCoversEveryRangeButTheLastBound)
{
    engine::World::Scope scope(run.World());
    // Fills just the type and the range cell of a row.
    auto range = [](int type, const char* cell) {
        auto row = std::make_shared<CfgFreeBonus>();
        row->type = type;
        row->probability = cell;
        return row;
    };
    UFOGiftModel::FreeBonusRows rows = {range(1, "1,60"), range(2, "61,100")};
    EXPECT_EQ(UFOGiftModel::HighBound(rows), 100);
    struct Case
    {
        int drawn;
        int key;
    };
    // The last bound, 100, is not drawn, so 99 is the highest case. 0 lies below every range and
    // gives NoRangeKey.
    for (const Case c :
         {Case{1, 1}, Case{60, 1}, Case{61, 2}, Case{99, 2}, Case{0, UFOGiftModel::NoRangeKey}})
    {
        EXPECT_EQ(UFOGiftModel::KeyFor(rows, c.drawn), c.key) << c.drawn;
    }
    // An overlap goes to the later row; a bad cell matches nothing.
    rows.push_back(range(3, "50,70"));
    rows.push_back(range(4, "oops"));
    // 55 lies in both 1 to 60 and 50 to 70, and the later row, type 3, wins.
    EXPECT_EQ(UFOGiftModel::KeyFor(rows, 55), 3);
    // The bound comes from the last row and is not the largest of all: with "oops" at the end it
    // is 0, although another row reaches 100.
    EXPECT_EQ(UFOGiftModel::HighBound(rows), 0);
    int low = 0, high = 0;
    // A cell needs exactly two numbers with one comma between them; even a space before the comma
    // spoils it.
    for (const char* bad : {"", "1", "1,", ",2", "1,2,3", "a,b", "1 ,2"})
    {
        EXPECT_FALSE(UFOGiftModel::ParseRange(bad, low, high)) << bad;
    }
    // The shipped tables: 1 to 99 drawn, every gift type offered.
    auto& model = UFOGiftModel::Instance();
    std::set<int> types;
    // Both start outside the possible draws, so the first draw replaces them.
    int least = 1000, most = 0;
    // If the draw is even, 3000 tries give each of the 99 values about 30 hits, enough to meet
    // both ends and every type.
    for (int i = 0; i < 3000; ++i)
    {
        model.InitData();
        least = std::min(least, model.LastDraw());
        most = std::max(most, model.LastDraw());
        ASSERT_NE(model.Goods(), nullptr) << model.LastDraw();
        types.insert(model.Goods()->max_plane_num);
    }
    EXPECT_EQ(least, 1);
    EXPECT_EQ(most, 99);
    // Kinds with amounts in proportion: flat coins and currency are left out, and hours of income
    // too, for 3 diamonds a gift every 30 seconds (README.md, rewards).
    EXPECT_EQ(types, (std::set<int>{2, 3, 4, 5}));
}

} // namespace
