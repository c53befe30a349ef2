// The console's `set`, `reward` and `advance` reach only what the game can reach, and counters at
// the top of their range stop there instead of wrapping round.
#include "engine/core/World.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoConstant.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using consoletest::Play;
namespace Module = Com::Orvane::Scripts::Module;

TEST(ConsoleDomain, SetRewardAndAdvanceRefuseWhatTheGameNeverReaches)
{
    lapmerge::GameRun run(consoletest::FixedStart(5));
    Play(run, "advance 2\n");
    struct Case
    {
        std::string command;
        const char* error;
    };
    const Case cases[] = {
        {"set RoleSpeedTime 1e30", "must be between"},
        {"set RoleGainTime -5", "must be between"},
        {"set HeroProfit 1e300", "must be between"},
        {"set RoleFallHero 2147483647", "must be between"},
        {"set RoleGainLevel 99", "must be between"},
        {"set RoleLevel 0", "must be between"},
        {"set RoleDimond 9223372036854775807", "must be between"},
        {"set RoleExp 9223372036854775807", "must be between"},
        {"set OfflineRewardAddition 1000", "must be between"},
        {"reward Coins -1", "gives between 1 and"},
        {"reward Diamonds 0", "gives between 1 and"},
        {"reward Box 1000000", "gives between 1 and"},
        {"reward SpeedUp 100000", "gives between 1 and"},
        {"advance 31536000", "clock +SECONDS"},
    };
    for (const auto& c : cases)
    {
        auto a = Play(run, c.command + "\n");
        ASSERT_EQ(a.size(), 1u) << c.command;
        EXPECT_EQ(a[0]["ok"], false) << c.command;
        EXPECT_NE(a[0].value("error", "").find(c.error), std::string::npos) << c.command << ": " << a[0];
    }
    auto a = Play(run, "state\nset RoleSpeedTime 600\nset RoleLevel 2\nreward Coins 5\nadvance 1\n");
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0]["player"]["RoleLevel"], 1) << "nothing refused was applied";
    EXPECT_EQ(a[0]["player"]["RoleSpeedTime"], 0.0);
    for (size_t i = 1; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i]["ok"], true) << a[i];
    }
}

// Diamonds next to the top of their type, then a reward: they stop at the top (no signed overflow
// for the sanitizer to find); owed boxes stop at what the apron could ever be owed.
TEST(ConsoleDomain, CountersStopAtTheTopOfTheirType)
{
    lapmerge::GameRun run(consoletest::FixedStart(3));
    Play(run, "advance 1\n");
    constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
    {
        engine::World::Scope scope(run.World());
        Module::Player::PlayerInfoModel::Instance().SetRoleDiamond(kTop - 2);
    }
    auto a = Play(run, "reward Diamonds 5\nstate\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1]["player"]["RoleDimond"].get<int64_t>(), kTop);
    {
        engine::World::Scope scope(run.World());
        auto& player = Module::Player::PlayerInfoModel::Instance();
        player.SetRoleFallHero(2);
        // Many boxes owed at once are kept within what the apron could ever be owed.
        auto info = Module::Reward::RewardPageModel::Instance().GetRewardInfo(
            Module::Reward::RewardType::Box, std::numeric_limits<int>::max());
        info.rewardFunc(info);
        EXPECT_GT(player.RoleFallHero(), 2);
        EXPECT_LE(player.RoleFallHero(), 1000);
        // Income boosts adding up past the most the boost holds (a week, as a boost read back at
        // start is held).
        auto boost = Module::Reward::RewardPageModel::Instance().GetRewardInfo(
            Module::Reward::RewardType::OnlineRevenue, 6 * 86400);
        boost.rewardFunc(boost);
        boost.rewardFunc(boost);
        EXPECT_EQ(player.RoleGainTime,
                  static_cast<float>(Module::Player::SavedValueCheck::kMaxGainBoostSeconds));
        // Speed-up rewards on a full reserve add up (none is cut at the next start), to a day at most.
        auto speed = Module::Reward::RewardPageModel::Instance().GetRewardInfo(
            Module::Reward::RewardType::SpeedUp, 3600);
        for (int i = 0; i < 30; ++i)
        {
            speed.rewardFunc(speed);
        }
        EXPECT_EQ(player.RoleSpeedTime,
                  static_cast<float>(Module::Player::SavedValueCheck::kMaxSpeedBoostSeconds));
    }
}

// A merge with experience and the day's merge count one below the top of their types: both stop at
// the top instead of wrapping round to a negative count.
TEST(ConsoleDomain, AMergeAtTheTopOfExperienceStopsThere)
{
    lapmerge::GameRun run(consoletest::FixedStart(4));
    auto a = Play(run, "advance 1\nset RoleGold 1000\nbuy 1\nbuy 1\nadvance 1\nstate\n");
    ASSERT_EQ(a.size(), 6u);
    std::vector<int> parked;
    for (const auto& slot : a[5]["slots"])
    {
        if (slot["level"] == 1)
        {
            parked.push_back(slot["id"].get<int>());
        }
    }
    ASSERT_EQ(parked.size(), 2u) << a[5]["slots"];
    constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
    {
        engine::World::Scope scope(run.World());
        // Written as a save holds them: through the model's setters the level-up window would open
        // at once and take the drag.
        using K = Module::Player::PlayerInfoConstant;
        Com::Orvane::Core::GameDataManager::SetLong(K::RoleExp, kTop - 1);
        Com::Orvane::Core::GameDataManager::SetInt(K::CombineCarNum, std::numeric_limits<int>::max());
    }
    a = Play(run, "drag slot:" + std::to_string(parked[0]) + " slot:" + std::to_string(parked[1]) +
                      "\nadvance 1\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]["ok"], true) << a[0];
    engine::World::Scope scope(run.World());
    auto& player = Module::Player::PlayerInfoModel::Instance();
    EXPECT_EQ(player.GetAcquireCarNum(2), 1) << "the merge was made";
    EXPECT_EQ(player.RoleExp(), kTop);
    EXPECT_EQ(player.CombineCarNum(), std::numeric_limits<int>::max());
}

} // namespace
