// The speed-up screen's phase record: started on first use, written per phase, rolled over by day.
#include "engine/core/World.h"
#include "game/modules/speedup/SpeedUpModel.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Scripts::Module;

namespace {

// Each test begins with the clock at 08:00. The record reads as a start stamp, then one
// phase#state pair for each of three phases, where 0 is unreached, Claimable is 1 and Claimed is
// 2.
class PhaseRecordTest : public ::testing::Test
{
  protected:
    void SetUp() override { At("2026-12-22 08:00:00"); }
    void At(const char* local) { world.GetClock().SetLocal(*engine::Clock::Parse(local)); }
    std::string Record() { return Player::PlayerInfoModel::Instance().RolePhaseTime(); }
    SpeedUp::SpeedUpModel& model() { return SpeedUp::SpeedUpModel::Instance(); }

    engine::World world;
};

TEST_F(PhaseRecordTest, ANewRecordStartsNowWithEveryPhaseUnreached)
{
    // Phase 0 with the last argument true writes no phase state; it only makes sure that a record
    // for the current day exists.
    model().OnUpdateReward(0, 0, true);
    EXPECT_EQ(Record(), "2026-12-22 08:00:00|1#0|2#0|3#0");
}

TEST_F(PhaseRecordTest, WritesOnePhaseAndKeepsTheDayStamp)
{
    model().OnUpdateReward(2, SpeedUp::SpeedUpModel::Claimable, false);
    At("2026-12-22 09:30:00");
    // The later writes change their own phase alone, so the stamp stays at 08:00 although the
    // clock reads 09:30.
    model().OnUpdateReward(2, SpeedUp::SpeedUpModel::Claimed, false);
    model().OnUpdateReward(1, SpeedUp::SpeedUpModel::Claimable, false);
    model().OnUpdateReward(0, 0, true);
    EXPECT_EQ(Record(), "2026-12-22 08:00:00|1#1|2#2|3#0");
    EXPECT_EQ(model().PhaseState(2), SpeedUp::SpeedUpModel::Claimed);
}

TEST_F(PhaseRecordTest, ANewDayStartsAfreshKeepingOnlyTheStateBeingWritten)
{
    model().OnUpdateReward(2, SpeedUp::SpeedUpModel::Claimed, false);
    // The day turns at 16:00 of the wall-clock reading.
    At("2026-12-22 15:59:59");
    model().OnUpdateReward(0, 0, true);
    EXPECT_EQ(model().PhaseState(2), SpeedUp::SpeedUpModel::Claimed) << "still the same day";
    At("2026-12-22 16:00:01");
    // Just past 16:00 the 08:00 stamp belongs to the previous day, so phase 2 falls from 2 to 0
    // and the stamp becomes the current time.
    model().OnUpdateReward(0, 0, true);
    EXPECT_EQ(Record(), "2026-12-22 16:00:01|1#0|2#0|3#0");
    At("2026-12-23 17:00:00");
    // Here a phase write itself meets the day change: the record is reset first, then phase 3 gets
    // its 1.
    model().OnUpdateReward(3, SpeedUp::SpeedUpModel::Claimable, false);
    EXPECT_EQ(Record(), "2026-12-23 17:00:00|1#0|2#0|3#1");
}

TEST_F(PhaseRecordTest, ADamagedRecordStartsAfresh)
{
    Player::PlayerInfoModel::Instance().SetRolePhaseTime("garbage|1#2");
    model().OnUpdateReward(1, SpeedUp::SpeedUpModel::Claimable, false);
    EXPECT_EQ(Record(), "2026-12-22 08:00:00|1#1|2#0|3#0");
}

} // namespace
