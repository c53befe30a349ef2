/*
 * Checks how total experience turns into a player level. The first two tests use a four-row table
 * with thresholds 0, 20, 50 and 100, one going through the player after the facade's StartUp and
 * the other calling the rule directly. The last test feeds the level rises recorded by the economy
 * simulation into the player and expects the same levels.
 */
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/config/EconomySimulation.h"
#include "game/config/UserLevelRule.h"
#include "game/modules/levelup/LevelUpFacade.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Scripts::Module;

TEST(LevelUp, ExperienceRaisesTheLevelThroughSeveralRows)
{
    engine::World world;
    world.GetResources().AddText(
        "NewConfigs/UserLevel",
        "id\tlevel_up_exp\tmax_plane_num\tmax_plane_in_run\treward_gold\tlevel_up_reward_units\t"
        "reward_diamond\r\n1\t0\t6\t3\t0\t0\t0\r\n2\t20\t6\t3\t0\t0\t0\r\n3\t50\t7\t3\t0\t0\t0\r\n"
        "4\t100\t8\t4\t0\t0\t0\r\n");
    auto& player = Player::PlayerInfoModel::Instance();
    LevelUp::LevelUpFacade::Instance().StartUp();
    // One short of row 2's threshold of 20.
    player.SetRoleExp(19);
    EXPECT_EQ(player.RoleLevel(), 1);
    // SetRoleExp takes the new total, not an increment: 60 lies between 50 and 100, hence level 3.
    player.SetRoleExp(60); // past two thresholds at once
    EXPECT_EQ(player.RoleLevel(), 3);
    player.SetRoleExp(1000);
    EXPECT_EQ(player.RoleLevel(), 4) << "the last row is as far as it goes";
    EXPECT_EQ(LevelUp::LevelUpFacade::MatchLevel(0, 25), 2);
}

TEST(LevelUp, ExperienceRuleByCases)
{
    engine::World world;
    world.GetResources().AddText(
        "NewConfigs/UserLevel",
        "id\tlevel_up_exp\tmax_plane_num\tmax_plane_in_run\treward_gold\tlevel_up_reward_units\t"
        "reward_diamond\r\n1\t0\t6\t3\t0\t0\t0\r\n2\t20\t6\t3\t0\t0\t0\r\n3\t50\t7\t3\t0\t0\t0\r\n"
        "4\t100\t8\t4\t0\t0\t0\r\n");
    const auto& table = DBConfigManager::Instance().cfgUserLevelMgr();
    struct Case
    {
        int level;
        int64_t exp;
        int expected;
    };
    // A threshold counts as reached when met exactly: 20 gives level 2, 19 does not. The rule
    // never lowers a level, so level 3 with no experience stays 3, and the maximum level is kept
    // even though this table stops at row 4. Level 0 is lifted to 1 because row 1 asks for 0.
    for (const Case& c :
         {Case{1, 19, 1}, Case{1, 20, 2}, Case{1, 99, 3}, Case{2, 100, 4}, Case{1, 5000, 4}, Case{4, 5000, 4},
          Case{3, 0, 3}, Case{UserLevelRule::MaxLevel, 5000, 60}, Case{0, 0, 1}})
    {
        EXPECT_EQ(UserLevelRule::LevelAfterExp(table, c.level, c.exp), c.expected)
            << "level " << c.level << ", exp " << c.exp;
    }
}

// The economy simulation and the game raise the level by one rule: every rise the simulation saw on the
// shipped tables, replayed as experience into the player, gives the game the same level.
TEST(LevelUp, SimulationAndGameReachTheSameLevels)
{
    engine::World world;
    auto result = EconomySimulation::Run(3 * 3600.0, 21);
    // Without enough recorded rises the loop below would pass while comparing little or nothing.
    ASSERT_GE(result.levelSteps.size(), 5u);
    auto& player = Player::PlayerInfoModel::Instance();
    LevelUp::LevelUpFacade::Instance().StartUp();
    // The player keeps its level from one step to the next, so the rises are replayed in recorded
    // order and the first mismatch ends the test.
    for (auto [exp, level] : result.levelSteps)
    {
        player.SetRoleExp(exp);
        ASSERT_EQ(player.RoleLevel(), level) << "at experience " << exp;
    }
}
