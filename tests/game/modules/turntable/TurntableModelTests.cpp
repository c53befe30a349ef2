// The wheel's draw over its weight ranges and the refill queue of used free spins.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/modules/turntable/TurntableModel.h"
#include "game/modules/turntable/TurntableView.h"

#include <gtest/gtest.h>

#include <map>

using namespace Com::Orvane::Scripts::Module::Turntable;

namespace {

// Each test has its own world with a stopped start time at noon and a wheel of two segments, small
// enough to check every number of the draw by hand.
class TurntableModelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        world.GetClock().SetLocal(*engine::Clock::Parse("2026-12-22 12:00:00"));
        // Normal ranges split evenly; the special ones leave 5000..5999 uncovered.
        world.GetResources().AddText(
            "NewConfigs/Turntable",
            "id\treward_name\treward_type\treward_num\tweight_normal\tweight_special\r\n"
            "1\tBox\t2\t2\t0,4999\t0,4999\r\n2\tGems\t5\t10\t5000,9999\t6000,9999\r\n");
    }
    TurntableModel& model() { return TurntableModel::Instance(); }
    int64_t Now() { return TurntableModel::Now(); }
    engine::World world;
};

TEST_F(TurntableModelTest, TheDrawCoversEveryNumberAndAGapStillPays)
{
    std::map<int, int> drawn;
    // The number is passed in instead of being drawn at random, so all 10000 can be tried. Both
    // ends of a range belong to it: 0 to 4999 is 5000 numbers, and a limit off by one would shift
    // the counts.
    for (int a = 0; a < 10000; ++a)
    {
        const auto* row = model().Draw(false, a);
        ASSERT_NE(row, nullptr) << a;
        ++drawn[row->id];
    }
    EXPECT_EQ(drawn, (std::map<int, int>{{1, 5000}, {2, 5000}})) << "each half of the range, one half";
    // 5500 lies above segment 1, which ends at 4999, and below segment 2, which starts at 6000 in
    // the special ranges; the lower one pays.
    EXPECT_EQ(model().Draw(true, 5500)->id, 1) << "a gap falls back to the segment before it";
    EXPECT_EQ(model().Draw(true, 6000)->id, 2);
    EXPECT_EQ(model().TableInfo[1].ToString(),
              R"({"id":2,"rewardName":"Gems","rewardNum":10,"rewardType":5,"weightNormalLow":5000,)"
              R"("weightNormalUP":9999,"weightSpecialLow":6000,"weightSpecialUp":9999})");
}

TEST_F(TurntableModelTest, UsedSpinsComeBackOneMinuteApart)
{
    EXPECT_EQ(model().RemainingLength(), 3) << "a fresh install has three";
    for (int i = 0; i < 3; ++i)
    {
        // Each new refill is placed one minute after the last one waiting, not after the present,
        // so three spins used at once come back at 12:01, 12:02 and 12:03.
        model().PushNextTime(model().GetResetNextTime());
    }
    EXPECT_EQ(model().Queue(),
              (std::vector<int64_t>{Now() + TurntableModel::OneMinute, Now() + 2 * TurntableModel::OneMinute,
                                    Now() + 3 * TurntableModel::OneMinute}));
    EXPECT_EQ(model().RemainingLength(), 0);
    model().PushNextTime(Now() + 99);
    EXPECT_EQ(model().Length(), 3) << "a full queue takes no more";

    world.GetClock().SetLocal(*engine::Clock::Parse("2026-12-22 12:02:00"));
    // At 12:02 the refills of 12:01 and 12:02 have come, the second exactly on time, and only
    // 12:03 is still waiting. Popping it empties the queue, after which a pop gives 0.
    EXPECT_EQ(model().RemainingLength(), 2) << "two refills have come, while the game ran or not";
    EXPECT_EQ(model().GetNextTime(), Now() + TurntableModel::OneMinute);
    EXPECT_EQ(model().PopNearNextTime(), Now() + TurntableModel::OneMinute);
    EXPECT_EQ(model().PopNearNextTime(), 0);
}

TEST(TurntableCountdown, ShowsATimeOfDay)
{
    // Times are counted in ticks of 100 nanoseconds, ten million to the second. A sixtieth of an
    // hour plus five seconds is 65 seconds, shown as 00:01:05.
    constexpr int64_t hour = 3600LL * 10'000'000LL;
    EXPECT_EQ(TurntableView::CountdownText(25 * hour), "01:00:00") << "a day or more wraps around";
    EXPECT_EQ(TurntableView::CountdownText(hour / 60 + 10'000'000LL * 5), "00:01:05");
}

} // namespace
