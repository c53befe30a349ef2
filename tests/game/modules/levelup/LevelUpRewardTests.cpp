// What a level pays and shows: the rewards of the level reached, the capacities it adds over the
// level below, and the diamond milestones of the bar.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CfgUserLevel.h"
#include "game/modules/levelup/LevelUpFacade.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Scripts::Module;
using LevelUp::LevelUpFacade;
using LevelUp::LevelUpReward;

namespace {

// Runs the reward functions against a nine-row level table of the test's own, so every expected
// figure can be worked out from the rows in SetUp. The world is a member, so it is built before
// SetUp adds the table and outlives the test body.
class LevelUpRewardTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Diamond milestones at levels 3, 4, 5 and 7, 8, 9; level 6 adds nothing at all.
        world.GetResources().AddText(
            "NewConfigs/UserLevel",
            "id\tlevel_up_exp\tmax_plane_num\tmax_plane_in_run\treward_gold\tlevel_up_reward_units\t"
            "reward_diamond\r\n"
            "1\t0\t6\t3\t0\t0\t0\r\n2\t20\t6\t3\t1.5\t2\t0\r\n3\t50\t7\t3\t0\t0\t5\r\n"
            "4\t100\t8\t5\t2\t0\t6\r\n5\t200\t8\t5\t0\t0\t7\r\n6\t300\t8\t5\t0\t0\t0\r\n"
            "7\t400\t8\t5\t0\t0\t8\r\n8\t500\t8\t5\t0\t0\t9\r\n9\t600\t9\t5\t0\t0\t10\r\n");
        // A balance other than zero shows that coins are added to what the player holds, not
        // written over it.
        player().SetRoleGold("10");
    }
    Player::PlayerInfoModel& player() { return Player::PlayerInfoModel::Instance(); }
    engine::World world;
};

// Flattens each reward to "name amount" and keeps the order, so a comparison also fails when the
// right lines come in the wrong order.
std::vector<std::string> Lines(const std::vector<LevelUpReward>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
    {
        // Coins by their exact amount; the shortened text depends on the unit table.
        out.push_back(l.name + " " + (l.type == LevelUpReward::Golds ? l.amount : l.num));
    }
    return out;
}

TEST_F(LevelUpRewardTest, ALevelPaysItsOwnRewardsAndListsWhatItAddsOverTheLevelBelow)
{
    using L = std::vector<std::string>;
    // Row 2 has the same capacities as row 1 and no diamonds, so coins are the only line.
    EXPECT_EQ(Lines(LevelUpFacade::GrantLevelRewards(2)), (L{"Coins 1500000"})) << "1.5 x 1000^2";
    EXPECT_EQ(player().RoleGold(), "1500010");
    // Against row 3, max_plane_num goes from 7 to 8 and max_plane_in_run from 3 to 5. Unit 0
    // leaves the 2 coins unscaled.
    EXPECT_EQ(Lines(LevelUpFacade::GrantLevelRewards(4)),
              (L{"Park +1", "Channel +2", "Coins 2", "Diamond +6"}));
    // Level 3 was skipped, and its 5 diamonds are not paid along with level 4's 6.
    EXPECT_EQ(player().RoleDiamond(), 6);
    EXPECT_EQ(player().RoleGold(), "1500012");
    EXPECT_TRUE(LevelUpFacade::GrantLevelRewards(6).empty()) << "nothing to pay or add";
    EXPECT_TRUE(LevelUpFacade::GrantLevelRewards(61).empty()) << "a level past the table";
}

TEST_F(LevelUpRewardTest, TheBarWorksTowardsTheNextThreeDiamondLevels)
{
    struct Case
    {
        int level;
        int start; // 0: none
        int m1, m2, m3;
    };
    // The marks move on only when the last of a group is reached: level 4 still shows 3, 4, 5,
    // while level 5 becomes the start of 7, 8, 9. At level 9 no later group exists, so the last
    // one stays.
    const Case cases[] = {
        {1, 0, 3, 4, 5}, {4, 0, 3, 4, 5}, {5, 5, 7, 8, 9}, {6, 5, 7, 8, 9}, {9, 5, 7, 8, 9}};
    for (const auto& c : cases)
    {
        auto g = LevelUpFacade::GetDiamondLevels(c.level);
        EXPECT_EQ(g.start ? g.start->id : 0, c.start) << "level " << c.level;
        EXPECT_EQ(g.marks[0]->id, c.m1) << "level " << c.level;
        EXPECT_EQ(g.marks[1]->id, c.m2);
        EXPECT_EQ(g.marks[2]->id, c.m3);
    }
}

} // namespace
