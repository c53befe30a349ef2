// The task window's list: which tasks are offered, in which order, and when the day starts anew.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SqliteStore.h"
#include "game/config/CfgTask.h"
#include "game/modules/task/TaskModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoConstant.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVGridDataList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Com::Orvane::Scripts::Module;

namespace {

// A task table of 125 rows: the two daily tasks, a chain for level 2 (targets 1, 5, 10) and one for
// level 3 (target 2), fillers up to row 115, and rank tasks 116 to 118 for the places 100, 10 and 1
// that award achievement levels 1, 2 and 3.
std::string TaskTable()
{
    std::string t = "ID\ttask_id\ttask_type\ttask_subtype\ttask_name\ttask_desc\taccept_level\t"
                    "complete_condition\tcomm_award\tsence_id\r\n";
    // The id serves as task_id too. An award or condition with a bar holds two numbers; in a
    // career condition they are the vehicle level and the count wanted, so 2|5 asks for five of
    // level 2.
    auto row = [&](int id, int subtype, const std::string& desc, int accept, const std::string& cond,
                   const std::string& award) {
        t += std::to_string(id) + "\t" + std::to_string(id) + "\t1\t" + std::to_string(subtype) + "\tT\t" +
             desc + "\t" + std::to_string(accept) + "\t" + cond + "\t" + award + "\t1\r\n";
    };
    row(1, 1, "Merge 30", 1, "30", "2|5");
    row(2, 2, "Watch 3", 1, "3", "2|5");
    row(3, 102, "Lv2 x1", 1, "2|1", "1|100");
    row(4, 102, "Lv2 x5", 1, "2|5", "1|500");
    row(5, 102, "Lv2 x10", 1, "2|10", "1|1000");
    row(6, 103, "Lv3 x2", 3, "3|2", "1|300");
    for (int id = 7; id <= 115; ++id)
    {
        // Accept level 99 keeps the fillers out of every list, as the tests unlock level 3 at
        // most. Each has a subtype of its own, so none joins one of the chains.
        row(id, 900 + id, "filler", 99, "9|1", "1|1");
    }
    row(116, 16, "Top 100", 1, "100", "3|1");
    row(117, 16, "Top 10", 1, "10", "3|2");
    row(118, 16, "Top 1", 1, "1", "3|3");
    return t;
}

class TaskListTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        world.GetClock().SetLocal(*engine::Clock::Parse("2026-12-22 12:00:00"));
        world.GetResources().AddText("NewConfigs/Task", TaskTable());
        Task::TaskModel::Install();
        player().SetRoleUnlockHero(2);
    }
    Player::PlayerInfoModel& player() { return Player::PlayerInfoModel::Instance(); }
    Task::TaskModel& model() { return Task::TaskModel::Instance(); }
    void Claim(int id) { model().MarkClaimed(id); }
    // Whether an offered task can be claimed, as the list says it.
    bool AnyOfferedComplete()
    {
        for (const CfgTask* t : model().OfferedTasks())
        {
            if (model().IsComplete(*t))
            {
                return true;
            }
        }
        return false;
    }
    // The list as titles and "id:progress" entries, which is what the window shows.
    std::vector<std::string> Listed()
    {
        EXPECT_EQ(model().HasClaimableTask(), AnyOfferedComplete()) << "the claimable check follows the list";
        std::vector<std::string> out;
        auto list = model().TaskData();
        for (const auto& item : list->mListData)
        {
            const auto* e = static_cast<const Task::TaskEntry*>(item.get());
            out.push_back(e->task
                              ? std::to_string(e->task->ID) + ":" + std::to_string(model().Current(*e->task))
                              : e->title);
        }
        return out;
    }
    void Acquire(int level, int n) { player().AddAcquireCarNum(level, n); }

    engine::World world;
};

using List = std::vector<std::string>;

TEST_F(TaskListTest, AChainShowsItsDoneTasksFirstAndOpensTheNextOnlyAfterADoneOne)
{
    player().SetRoleRank(500);
    // Six vehicles of level 2 meet the targets 1 and 5 but not 10. Tasks 3 and 4 are done, and the
    // done fourth opens the fifth.
    Acquire(2, 6);
    // Done tasks are inserted right after "Career", the latest first; open ones go to the end.
    EXPECT_EQ(Listed(), (List{"Daily", "1:0", "2:0", "Career", "4:6", "3:6", "5:6", "116:0"}));
    // The count drops to 3: the target 1 is still met, 5 is not. Task 4 is open again, and task 5
    // disappears with it.
    Acquire(2, -3);
    EXPECT_EQ(Listed(), (List{"Daily", "1:0", "2:0", "Career", "3:3", "4:3", "116:0"}))
        << "the third waits for the second to be done";
    Acquire(2, 3);
    // A claimed task leaves the list but still counts as done for its chain, so task 5 stays
    // offered after both earlier ones are gone.
    Claim(3);
    Claim(4);
    EXPECT_EQ(Listed(), (List{"Daily", "1:0", "2:0", "Career", "5:6", "116:0"}));
    Acquire(7, 5);
    EXPECT_EQ(player().GetAcquireCarNum(7), 0) << "a level without career tasks is not counted";
    Acquire(2, -100);
    EXPECT_EQ(player().GetAcquireCarNum(2), 0) << "counts never go below 0";
}

const char* const kComeBack = "Come back tomorrow: new tasks in 12:00:00";

// The day's tasks claimed, their section says when the next come (the clock stands at noon); a
// career with nothing left to offer loses its title.
TEST_F(TaskListTest, SectionsWithNothingToOfferLoseTheirTitle)
{
    player().SetRoleRank(500);
    Claim(1);
    Claim(2);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "3:0", "116:0"}));
    player().SetRoleUnlockHero(3);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "3:0", "6:0", "116:0"}))
        << "level 3 is offered once unlocked";
    for (int id : {3, 4, 5, 6, 116, 117, 118})
    {
        Claim(id);
    }
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack})) << "a lone Career title is removed";
}

TEST_F(TaskListTest, RankTasksFollowTheRankingAndTheAchievementLevel)
{
    Claim(1);
    Claim(2);
    Acquire(2, 1);
    Claim(3);
    player().SetRoleRank(5000);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "4:1", "116:0"}))
        << "the first rank task opens its chain, as 0 of 1";
    player().SetRoleRank(50);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "116:1", "4:1"}))
        << "done, but the next waits for this claim";
    Claim(116);
    player().SetRoleAchievement(1);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "4:1", "117:0"}));
    player().SetRoleAchievement(2);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "4:1"}))
        << "an achievement level already held is not offered again";
    player().SetRoleAchievement(1);
    player().SetRoleRank(1);
    Claim(117);
    player().SetRoleAchievement(2);
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "118:1", "4:1"}));
}

TEST_F(TaskListTest, OnlyAnOfferedTaskIsClaimable)
{
    player().SetRoleRank(5000);
    EXPECT_FALSE(model().HasClaimableTask());
    player().SetWatchedADNum(3);
    EXPECT_TRUE(model().HasClaimableTask()) << "a daily task";
    Claim(2);
    Claim(1);
    Acquire(2, 1);
    EXPECT_TRUE(model().HasClaimableTask()) << "a career task";
    Claim(3);
    Acquire(3, 2);
    EXPECT_FALSE(model().HasClaimableTask()) << "level 3's task is done but not yet unlocked";
    player().SetRoleUnlockHero(3);
    EXPECT_TRUE(model().HasClaimableTask());
    Claim(6);
    player().SetRoleRank(50);
    EXPECT_TRUE(model().HasClaimableTask()) << "a rank task";
    EXPECT_EQ(Listed(), (List{"Daily", kComeBack, "Career", "116:1", "4:1"}));
}

TEST_F(TaskListTest, TheFirstReadAfterMidnightStartsANewDay)
{
    player().SetRoleRank(500);
    EXPECT_EQ(player().CombineCarNum(), 0) << "the first read of all starts the first day";
    // Task 1 wants 30 merges and task 2 three ads, so both are done. After the claim of task 1,
    // task 2 moves up to index 1, right behind the title.
    player().SetCombineCarNum(31);
    player().SetWatchedADNum(3);
    Claim(1);
    EXPECT_EQ(Listed().at(1), "2:3");
    EXPECT_TRUE(model().IsComplete(*model().Task(2)));
    world.GetClock().SetLocal(*engine::Clock::Parse("2026-12-22 23:59:59"));
    EXPECT_EQ(player().CombineCarNum(), 31);
    world.GetClock().SetLocal(*engine::Clock::Parse("2026-12-23 00:00:01"));
    // The reset hangs on a read, not on a timer. Reading the ad count first shows that any one
    // counter starts the day for all: the merge count and the claim of task 1 are gone as well.
    EXPECT_EQ(player().WatchedADNum(), 0);
    EXPECT_EQ(player().CombineCarNum(), 0);
    EXPECT_FALSE(model().IsClaimed(1));
    EXPECT_EQ(Listed(), (List{"Daily", "1:0", "2:0", "Career", "3:0", "116:0"}));
}

// Task maps read back as a damaged or hand-edited save holds them (rows without a checksum are read
// as they are): no state they give pays a task again.
TEST_F(TaskListTest, AMapReadBackNeverPaysATaskAgain)
{
    using Com::Orvane::Core::GameDataManager;
    using K = Player::PlayerInfoConstant;
    player().SetRoleRank(500);
    Acquire(2, 6);
    Claim(3);
    Claim(4);
    // A later task claimed with the one before it unclaimed: a chain is claimed in order.
    GameDataManager::SetString(K::TaskRewardState, R"({"1":false,"2":false,"3":false,"4":true})");
    player().LoadTaskRewardState();
    EXPECT_TRUE(model().IsClaimed(3));
    EXPECT_EQ(Listed(), (List{"Daily", "1:0", "2:0", "Career", "5:6", "116:0"}));
    // A count lowered below what a claimed task needed, or a level missing, is raised to it.
    GameDataManager::SetString(K::AcquireCarNum, R"({"2":0})");
    player().LoadAcquireCarNum();
    EXPECT_EQ(player().GetAcquireCarNum(2), 5);
    EXPECT_EQ(player().GetAcquireCarNum(3), 0);
    Acquire(3, 1);
    EXPECT_EQ(player().GetAcquireCarNum(3), 1) << "the missing level counts again";
    // A map that is not one, with no backup: what is complete counts as claimed (the day's merges
    // too), what is not stays to be earned.
    Acquire(2, 1);
    player().SetCombineCarNum(30);
    for (const char* text : {R"({"1":fal)", "[]", R"({"3":"yes"})", "\xff\xfe"})
    {
        GameDataManager::SetString(K::TaskRewardState, text);
        player().LoadTaskRewardState();
        EXPECT_TRUE(model().IsClaimed(1)) << text;
        EXPECT_FALSE(model().IsClaimed(2)) << text;
        EXPECT_EQ(Listed(), (List{"Daily", "2:0", "Career", "5:6", "116:0"})) << text;
        EXPECT_EQ(GameDataManager::GetString(K::TaskRewardState).front(), '{') << "written back: " << text;
    }
}

// With a backup, a damaged or missing map is the backup's.
TEST_F(TaskListTest, ADamagedMapIsTakenFromTheBackup)
{
    using Com::Orvane::Core::GameDataManager;
    using K = Player::PlayerInfoConstant;
    char pattern[] = "/tmp/lapmerge-taskmaps-XXXXXX";
    std::string dir = mkdtemp(pattern);
    auto* store = engine::SqliteStore::Open(dir + "/save.db").release();
    world.SetStore(std::unique_ptr<engine::KeyValueStore>(store));
    player().LoadTaskRewardState();
    player().LoadAcquireCarNum();
    Acquire(2, 1);
    Claim(3);
    ASSERT_TRUE(store->BackupNow());
    Acquire(2, 4);
    for (bool missing : {false, true})
    {
        if (missing)
        {
            GameDataManager::DeleteKey(K::TaskRewardState);
            GameDataManager::DeleteKey(K::AcquireCarNum);
        }
        else
        {
            GameDataManager::SetString(K::TaskRewardState, "{\"3\":tr");
            GameDataManager::SetString(K::AcquireCarNum, "");
        }
        player().LoadTaskRewardState();
        player().LoadAcquireCarNum();
        EXPECT_TRUE(model().IsClaimed(3)) << missing;
        EXPECT_FALSE(model().IsClaimed(4)) << missing;
        EXPECT_EQ(player().GetAcquireCarNum(2), 1) << "the backup's count: " << missing;
    }
    world.SetStore(nullptr);
    std::filesystem::remove_all(dir);
}

} // namespace
