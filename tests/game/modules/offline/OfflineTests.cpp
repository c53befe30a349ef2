// Offline earnings: when they are due, what each band pays, and the starts that pay nothing.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/modules/offline/OfflineModel.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Scripts::Module;

namespace {

class OfflineModelTest : public ::testing::Test
{
  protected:
    // The clock is fixed so that times away are exact. The default is one band, hours 0 to 2 at
    // 100 percent, with an income of 10 a second.
    void SetUp() override
    {
        world.GetClock().SetLocal(*engine::Clock::Parse("2026-12-22 12:00:00"));
        Bands("1\t0\t2\t100\r\n");
        player().SetHeroProfit(10.0);
    }
    void Bands(const std::string& rows)
    {
        world.GetResources().AddText("NewConfigs/OfflineReward",
                                     "id\tmin_time\tmax_time\trevenue_multiple\r\n" + rows);
    }
    // Away for `seconds` before now.
    void Away(int64_t seconds)
    {
        // The player keeps the moment of leaving as text, so it is worked out in ticks and then
        // formatted. A negative value puts that moment in the future.
        player().SetRoleOfflineTime(
            engine::Clock::Format(world.GetClock().LocalTicks() - seconds * engine::Clock::TicksPerSecond));
    }
    Player::PlayerInfoModel& player() { return Player::PlayerInfoModel::Instance(); }
    Offline::OfflineModel& model() { return Offline::OfflineModel::Instance(); }

    engine::World world;
};

TEST_F(OfflineModelTest, TwoFullMinutesMakeARewardDue)
{
    Away(119);
    EXPECT_FALSE(model().OfflineTime()) << "1 minute 59 seconds";
    Away(120);
    EXPECT_TRUE(model().OfflineTime());
    // 10 a second x 100 percent x 2/60 h x 36
    EXPECT_EQ(model().OfflineEarnings().Body(), "1200");
    player().SetRoleOfflineTime("");
    EXPECT_FALSE(model().OfflineTime());
    EXPECT_EQ(model().OfflineEarnings().Body(), "0");
}

TEST_F(OfflineModelTest, BandsPayTheirShareOfTheTimeAway)
{
    struct Case
    {
        const char* bands;
        int64_t seconds;
        const char* paid;
    };
    // At 10 a second a full hour pays 36000. In the third case two hours at 100 percent give 72000
    // and two more at 50 percent give 36000, together 108000. The last case adds one hour at 10
    // percent, 3600, for 111600.
    const Case cases[] = {
        {"1\t0\t2\t100\r\n", 3600, "36000"},
        {"1\t0\t2\t100\r\n", 5 * 3600, "72000"}, // capped at the band's end
        {"1\t0\t2\t100\r\n2\t2\t8\t50\r\n", 4 * 3600, "108000"},
        // Bands are not sorted or contiguous; overlapping rows both pay.
        {"1\t2\t8\t50\r\n2\t0\t2\t100\r\n3\t0\t1\t10\r\n", 4 * 3600, "111600"},
    };
    for (const auto& c : cases)
    {
        // A new world for each case keeps the fixture's band table out of the sum. It takes over
        // the same clock time because Away still counts back from the fixture's clock, and the
        // profit is set again for it.
        engine::World fresh;
        fresh.GetClock().SetLocal(world.GetClock().LocalTicks());
        fresh.GetResources().AddText("NewConfigs/OfflineReward",
                                     std::string("id\tmin_time\tmax_time\trevenue_multiple\r\n") + c.bands);
        player().SetHeroProfit(10.0);
        Away(c.seconds);
        EXPECT_EQ(model().OfflineEarnings().Body(), c.paid) << c.bands << " away " << c.seconds << " s";
    }
}

TEST_F(OfflineModelTest, TheMultiplierCountsByItsWholePart)
{
    Away(3600);
    // 1.9 counts as 1, so the hour pays 36000 and not 68400.
    player().SetOfflineRewardAddition(1.9f);
    EXPECT_EQ(model().OfflineEarnings().Body(), "36000");
    player().SetOfflineRewardAddition(3.0f);
    EXPECT_EQ(model().OfflineEarnings().Body(), "108000");
}

TEST_F(OfflineModelTest, NoIncomeABackwardClockOrAnUnreadableStartPayNothing)
{
    player().SetHeroProfit(0.0);
    Away(3600);
    // Whether a reward is due depends on the time away alone; the missing income shows only in the
    // amount.
    EXPECT_TRUE(model().OfflineTime());
    EXPECT_EQ(model().OfflineEarnings().Body(), "0") << "nothing on the track";

    // Income is restored so that the zeros below come from the stored time and not from an empty
    // track.
    player().SetHeroProfit(10.0);
    Away(-7200); // the clock was set back two hours
    EXPECT_FALSE(model().OfflineTime());
    EXPECT_EQ(model().OfflineEarnings().Body(), "0") << "never a negative amount";

    // Text that cannot be read as a time is handled like no time away: nothing is due and nothing
    // is paid.
    player().SetRoleOfflineTime("yesterday-ish");
    EXPECT_FALSE(model().OfflineTime());
    EXPECT_EQ(model().OfflineEarnings().Body(), "0");
}

} // namespace
