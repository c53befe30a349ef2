/*
 * Checks what a vehicle on the track earns, how fast it runs and how a saved track starts again.
 * Vehicles are parked with Place and sent out by a tap on their slot; after that the spline
 * follower's speed decides when they cross the finish line and the player's gold shows the
 * payments. Some tests call the trigger handlers directly to try one crossing without waiting for
 * it. The restore tests play a first game up to Quit and open a second one on the same save.
 */
#include "game/config/CfgHeroAttributemainMgr.h"
#include "tests/game/board/BoardFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBaseEvent.h"
#include "game/board/CarScoreCommon.h"
#include "game/board/DriftingPoint.h"
#include "game/board/InitCarCommand.h"
#include "game/board/TrackIncome.h"
#include "game/economy/Economy.h"

namespace {

using namespace boardtest;
using Com::Orvane::Scripts::Module::Economy::Economy;

TEST(Track, LapPayRoundsHalvesAwayAndIgnoresSpeed)
{
    struct Case
    {
        float profit;
        int unit;
        float circle;
        float gain;
        int64_t pay;
    };
    // The pay is profit per second times 1000 for each unit step, times lap time and gain: 1.5 *
    // 1000 * 10 = 15000. A profit of 0.25 over 10 s is 2.5 and becomes 3, where rounding halves to
    // even would give 2.
    for (const Case& c : {Case{1.5f, 1, 10.0f, 1.0f, 15000}, Case{1.5f, 1, 10.0f, 5.0f, 75000},
                          Case{0.25f, 0, 10.0f, 1.0f, 3}, Case{3.0f, 0, 12.0f, 1.0f, 36}})
    {
        CfgHeroAttributemain row;
        row.profit_per_sec = c.profit;
        row.profit_per_sec_unit = c.unit;
        row.hero_circle_time = c.circle;
        EXPECT_EQ(Economy::LapPay(row, c.gain, 1.0), Com::Orvane::Core::Utils::AlphasInt(c.pay))
            << c.profit << " " << c.gain;
    }
    CfgHeroAttributemain row;
    row.profit_per_sec = 1.5f;
    row.profit_per_sec_unit = 1;
    EXPECT_DOUBLE_EQ(CarRoadController::Profit(row), 1500.0);
}

TEST(Track, OnlyTrackVehiclesPayAndByTheirOwnLevel)
{
    BoardGame g;
    BoardGame::Scope s(g);
    g.Place(2, 2);
    // Sends one of the two level 2 vehicles out; the other stays parked for the second half of the
    // test.
    g.TapSlot(g.SlotOf(2));
    auto* car = g.Running().at(0);
    auto* road = InitCarCommand::Current()->m_Road.Get();
    auto* finish = road->GetComponentInChildren<CarScoreCommon>();
    ASSERT_NE(finish, nullptr);
    g.Player().SetRoleGold("0");
    // Starts apart from the gold, so the two totals can be told from each other: the history must
    // grow by the lap's pay and not just copy the gold.
    g.Player().SetRoleHistoryGold("10");

    // A name is no level: the vehicle's own row decides the pay.
    car->GetGameObject().SetName("Pebble");
    finish->OnTriggerEnter(*car->GetGameObject().GetComponent<engine::BoxCollider>());
    // Worked out from the vehicle's own row and the current gain, so the check does not depend on
    // the configured numbers.
    int64_t lap = std::stoll(Economy::LapPay(*car->heroData, TrackIncome::Instance().gainReward, 1.0).Body());
    EXPECT_GT(lap, 0);
    EXPECT_EQ(g.Player().RoleGold(), std::to_string(lap));
    EXPECT_EQ(g.Player().RoleHistoryGold(), std::to_string(10 + lap));

    // A parked vehicle and a stray object named like a level pay nothing.
    auto* parked = g.Car(g.SlotOf(2));
    ASSERT_NE(parked, nullptr);
    // Named like the level 2 vehicle on the track, so a payment looked up by name would show here.
    auto* stray = engine::GameObject::Create("2");
    auto* strayCollider = stray->AddComponent<engine::BoxCollider>();
    for (engine::Collider* c :
         {static_cast<engine::Collider*>(parked->GetGameObject().GetComponent<engine::BoxCollider>()),
          static_cast<engine::Collider*>(strayCollider)})
    {
        ASSERT_NE(c, nullptr);
        finish->OnTriggerEnter(*c);
    }
    EXPECT_EQ(g.Player().RoleGold(), std::to_string(lap));
}

TEST(Track, TheLoopIs753UnitsAndLapsPayOncePerLap)
{
    BoardGame g;
    BoardGame::Scope s(g);
    auto* command = InitCarCommand::Current();
    ASSERT_TRUE(command && command->m_Spline);
    EXPECT_TRUE(command->m_Spline->Closed());
    EXPECT_NEAR(command->m_Spline->Length(), 753.0f, 0.05f);

    g.Place(1, 1);
    uint32_t id = g.SlotOf(1);
    g.Player().SetRoleGold("0");
    g.TapSlot(id);
    auto cars = g.Running();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->GetGameObject().Name(), "1");
    // Speed is the loop's length over the level's lap time, 753 / 12 = 62.75 units a second.
    EXPECT_NEAR(cars[0]->Follower()->Speed(), 753.0f / 12.0f, 1e-3f);
    // Level 1 laps in 12 s and pays 36 a lap; the finish line is two thirds of a lap on.
    g.Advance(7.5);
    EXPECT_EQ(g.Player().RoleGold(), "0");
    // 9 s in all, just past the first crossing at 8 s.
    g.Advance(1.5);
    EXPECT_EQ(g.Player().RoleGold(), "36");
    // 21 s in all, past the second crossing at 20 s.
    g.Advance(12.0);
    EXPECT_EQ(g.Player().RoleGold(), "72");
    // 45 s in all. The crossings at 32 s and 44 s add two more payments of 36, which makes 144.
    g.Advance(24.0);
    EXPECT_EQ(g.Player().RoleGold(), "144");
}

TEST(Track, SpeedFollowsRunSpeedAndDriftMarkers)
{
    BoardGame g;
    BoardGame::Scope s(g);
    g.Place(1, 1);
    g.TapSlot(g.SlotOf(1));
    auto* car = g.Running().at(0);
    // A copy, so that the lap time can be changed without touching the shared configuration.
    CfgHeroAttributemain row = *car->heroData;
    row.hero_circle_time = 20.0f;
    car->heroData = &row;
    TrackIncome::Instance().runSpeed = 1.5f;
    car->UpdateSpeedHandler(0.0f);
    // A lap of 20 s gives 753 / 20 = 37.65, and the run speed of 1.5 raises it to 56.475.
    EXPECT_NEAR(car->Follower()->Speed(), 56.475f, 1e-4f);

    // A marker's factor applies to the vehicle's base speed.
    auto* markerGo = engine::GameObject::Create("DriftingPoint");
    auto* marker = markerGo->AddComponent<DriftingPoint>();
    marker->m_Speed = 1.3f;
    auto* collider = car->GetGameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    marker->OnTriggerEnter(*collider);
    EXPECT_NEAR(car->Follower()->Speed(), 1.3f * 56.475f, 1e-3f);
    // The vehicle must point at the configured row again before the test ends: the local copy is
    // destroyed before the game is, and would leave a dangling pointer.
    car->heroData = DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(1);
}

TEST(Track, RestoredVehiclesStartOneByOneAfterLoading)
{
    std::string save = TempSave("stagger");
    {
        BoardGame g(save);
        BoardGame::Scope s(g);
        g.Place(1, 3);
        for (auto& [id, slot] : g.Board().parkDic)
        {
            if (g.Car(id))
            {
                g.TapSlot(id);
            }
        }
        ASSERT_EQ(g.Player().HeroCount(), 3);
        g.run->Quit();
    }
    BoardGame g(save);
    BoardGame::Scope s(g);
    EXPECT_EQ(g.Player().HeroCount(), 3);
    // Level 1 earns 36 in 12 s, so 3 a second, and three of them make 9.
    EXPECT_DOUBLE_EQ(g.Player().HeroProfit(), 9.0);
    // Enough for three starts 0.2 s apart.
    g.Advance(1.0);
    for (auto* car : g.Running())
    {
        EXPECT_GT(car->Follower()->Speed(), 0.0f) << "loading has started them all";
    }
    // Start over from the loading event to see the order: everyone stands, then one each 0.2 s.
    for (auto* car : g.Running())
    {
        // Stopped by hand, because loading has already set them all going and the order could not
        // be seen any more.
        car->Follower()->SetSpeed(0.0f);
    }
    Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(CarBaseEvent(CarBaseEvent::LOADING));
    auto moving = [&] {
        int n = 0;
        for (auto* car : g.Running())
        {
            n += car->Follower()->Speed() > 0.0f ? 1 : 0;
        }
        return n;
    };
    std::vector<int> seen;
    // Shifts the samples to the middle between two starts. The starts come at 0.2, 0.4 and 0.6 s,
    // so no sample falls on one and a small timing error cannot change the count.
    g.Advance(0.05);
    for (int i = 0; i < 7; ++i)
    {
        g.Advance(0.1);
        seen.push_back(moving());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 3, 3})) << "sampled at 0.15 s, 0.25 s, ...";
    std::filesystem::remove_all(std::filesystem::path(save).parent_path());
}

// Cars restored at launch stand spread around the track, not in one clump at its start, so their
// first laps pay one after another; standing still, none has paid a lap.
TEST(Track, RestoredVehiclesSpreadAroundTheTrackAndPayOneByOne)
{
    std::string save = TempSave("spread");
    {
        BoardGame g(save);
        BoardGame::Scope s(g);
        g.Place(1, 3);
        for (auto& [id, slot] : g.Board().parkDic)
        {
            if (g.Car(id))
            {
                g.TapSlot(id);
            }
        }
        g.run->Quit();
    }
    BoardGame g(save);
    BoardGame::Scope s(g);
    // Set before any time passes, so the list of totals begins at 0 and holds only lap pay.
    g.Player().SetRoleGold("0");
    auto cars = g.Running();
    ASSERT_EQ(cars.size(), 3u);
    float length = cars[0]->Follower()->Path()->Length();
    for (size_t i = 0; i < cars.size(); ++i)
    {
        // The plain difference can run the long way round the closed loop, so the shorter way is
        // compared: 500 of 753 units counts as 253. A third of a lap is 251 units and a start of
        // 0.2 s is worth about 12.6, which stays clear of the limit of about 188.
        float d = std::fabs(cars[i]->Follower()->Distance() - cars[(i + 1) % 3]->Follower()->Distance());
        // A third of a lap apart, less the 0.2 s head start of each car started before the next.
        EXPECT_GT(std::min(d, length - d), length / 4.0f) << "car " << i;
    }
    // Level 1 pays 36 a lap of 12 s; spread a third of a lap apart, no two laps land together.
    std::vector<std::string> gold;
    // 13 s cover a little more than one lap. Crossings come about 4 s apart, so half-second
    // samples keep the payments separate.
    for (int i = 0; i < 26; ++i)
    {
        g.Advance(0.5);
        // Only changed totals are kept. Two cars paying within one step would show as a jump of 72
        // and break the expected list.
        if (gold.empty() || gold.back() != g.Player().RoleGold())
        {
            gold.push_back(g.Player().RoleGold());
        }
    }
    EXPECT_EQ(gold, (std::vector<std::string>{"0", "36", "72", "108"}));
    std::filesystem::remove_all(std::filesystem::path(save).parent_path());
}

} // namespace
