// The console's `set`, `reward` and `advance` reach only what the game can reach, and counters at
// the top of their range stop there instead of wrapping round.
#include "engine/core/World.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

#include <limits>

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
        Module::Player::PlayerInfoModel::Instance().SetRoleDimond(kTop - 2);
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
    }
}

} // namespace
