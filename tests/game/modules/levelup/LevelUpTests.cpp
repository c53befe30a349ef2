#include "engine/core/World.h"
#include "engine/resources/Resources.h"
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
    player.SetRoleExp(19);
    EXPECT_EQ(player.RoleLevel(), 1);
    player.SetRoleExp(60); // past two thresholds at once
    EXPECT_EQ(player.RoleLevel(), 3);
    player.SetRoleExp(1000);
    EXPECT_EQ(player.RoleLevel(), 4) << "the last row is as far as it goes";
    EXPECT_EQ(LevelUp::LevelUpFacade::MetchLevel(0, 25), 2);
}
