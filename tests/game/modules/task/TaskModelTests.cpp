/*
 * Checks that player data and task module are tied together only through announcements. The player
 * model stores its counters whether or not anyone listens; once the task module is installed, each
 * change refreshes the task list and may light the task button. The sync driver likewise relies on
 * the module to tell it of a new day and draws a rank only then. Installing must therefore come
 * before the progress or the sync that a test wants noticed.
 */
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/modules/task/TaskModel.h"
#include "game/persistence/DataSyncManager.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Com::Orvane::Scripts::Module;
using Com::Orvane::Core::DataSyncManager;
using Player::PlayerInfoModel;

namespace {

struct TaskTest : ::testing::Test
{
    engine::World world;
    PlayerInfoModel& player = PlayerInfoModel::Instance();
    TaskTest()
    {
        world.GetClock().SetLocalOffset(0);
        world.GetClock().SetLocal(*engine::Clock::Parse("2026-03-01 10:00:00"));
    }
};

// The player model only announces its progress: without the task module nothing is checked, and
// nothing makes the module behind the player's back.
TEST_F(TaskTest, TheTasksFollowThePlayersProgressOnlyOnceInstalled)
{
    // A count this high would light the button if anyone were checking; the module must still not
    // exist afterwards.
    player.SetCombineCarNum(1000);
    player.AddAcquireCarNum(2, 1);
    EXPECT_EQ(player.CombineCarNum(), 1000);
    EXPECT_FALSE(world.Has<Task::TaskModel>());

    Task::TaskModel::Install();
    auto& tasks = Task::TaskModel::Instance();
    std::vector<std::string> lit;
    tasks.OnRedPoint.Add(
        [&](const std::string& name, const std::string& text) { lit.push_back(name + ":" + text); });
    int refreshes = 0;
    tasks.OnRefreshData.Add([&] { ++refreshes; });

    int target = Task::TaskModel::GetCompleteConditionNum(*tasks.Task(1));
    // One merge short of the target still refreshes the list but lights nothing. Reaching the
    // target is the second refresh and the only lighting, and the ranking change below is the
    // third.
    player.SetCombineCarNum(target - 1);
    EXPECT_TRUE(lit.empty());
    EXPECT_EQ(refreshes, 1);
    player.SetCombineCarNum(target);
    EXPECT_EQ(lit, std::vector<std::string>{"TaskButton:New!"});
    player.SetRoleRank(5);
    EXPECT_EQ(refreshes, 3) << "a new ranking place refreshes the task list";

    // A day later the first read of a counter starts the new day.
    world.GetClock().Advance(24 * 3600);
    EXPECT_EQ(player.CombineCarNum(), 0);
}

TEST_F(TaskTest, TheSyncDriverDrawsARankOnlyOnANewDayFoundByTheTasks)
{
    {
        // The scope makes this second world the current one until the block ends, so the models
        // reached here are not the fixture's and the missing module cannot affect the rest of the
        // test.
        engine::World alone;
        engine::World::Scope scope(alone);
        DataSyncManager::Instance().Init();
        EXPECT_EQ(PlayerInfoModel::Instance().RoleRank(), INT_MAX) << "no day check given, no draw";
    }
    // The order matters: the module has to be there when Init looks for a new day, or the rank
    // would stay at INT_MAX as in the block above.
    Task::TaskModel::Install();
    DataSyncManager::Instance().Init();
    int rank = player.RoleRank();
    EXPECT_GE(rank, 10000);
    EXPECT_LT(rank, 50000000);
}

} // namespace
