// The task window played through the console: a daily task claimed through the reward page, and a
// claim cut short by the game being killed between the grant and the mark.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "game/modules/task/TaskModel.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

namespace {

using Com::Orvane::Scripts::Module::Player::PlayerInfoEvent;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using consoletest::Play;

// The clock, UTC offset and seed are fixed so that task rows and countdown texts can be compared
// with literals. A start at 08:00:00 leaves 16 hours until midnight, which the countdown test
// counts from. Tests that must find their progress in a later run pass a save path.
lapmerge::RunOptions Options(const std::string& save = {})
{
    lapmerge::RunOptions o;
    o.savePath = save;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = 7;
    return o;
}

// The daily merge task done (30 merges today), the task window open on it.
const char* kOpenDone = PAST_THE_GUIDE "set RoleUnlockHero 2\nset RoleUnlockHero 3\nset "
                                       "RoleUnlockHero 4\nadvance 1\nset CombineCarNum 30\n"
                                       "set RoleDimond 10\nadvance 0.1\nclick main:TaskButton\nadvance 0.1\n";

// Gives null when the id is not in the offered list, so comparing the result with nullptr checks
// that a task has gone. Indexing that null with "claimable" yields null again, so a missing task
// fails the comparison with true instead of throwing.
nlohmann::json Offered(lapmerge::GameRun& run, int id)
{
    auto state = Play(run, "state\n").at(0);
    for (const auto& t : state["tasks"]["offered"])
    {
        if (t["id"] == id)
        {
            return t;
        }
    }
    return nullptr;
}

TEST(TaskConsole, ADailyTaskIsClaimedThroughTheRewardPage)
{
    lapmerge::GameRun run(Options());
    // Play gives one answer per command in order, so back() is the inspect. The rows reference
    // points into this array and must not be used once it is assigned again below.
    auto a = Play(run, std::string(kOpenDone) + "inspect view:TaskView\n");
    const auto& rows = a.back()["fields"]["taskScrollView"]["rows"];
    ASSERT_GE(rows.size(), 3u) << a.back().dump();
    EXPECT_EQ(rows[0].dump().find("Daily") != std::string::npos, true) << rows.dump();
    EXPECT_NE(rows[1].dump().find("(30/30)"), std::string::npos) << rows.dump();
    EXPECT_NE(rows[2].dump().find("(0/3)"), std::string::npos) << rows.dump();
    EXPECT_EQ(Offered(run, 1)["claimable"], true);

    // The get button only opens the reward page; the grant and the mark wait for the page's own
    // button. Answers here are 0 for the open task's click, 1 for the finished task's, 2 for the
    // advance and 3 for the inspect.
    a = Play(run, "click view:TaskView/taskScrollView/2/infoItem/getButton\n"
                  "click view:TaskView/taskScrollView/1/infoItem/getButton\nadvance 0.1\n"
                  "inspect view:RewardPageView\n");
    EXPECT_FALSE(a[0]["ok"]) << "an open task has no get button: " << a[0].dump();
    EXPECT_EQ(a[3]["fields"]["rewardText"]["text"], "X2") << a[3].dump();
    EXPECT_EQ(Offered(run, 1)["claimable"], true) << "not claimed before the page's button";

    a = Play(run, "click view:RewardPageView/rewardButton\nadvance 0.1\ninspect view:TaskView\n");
    EXPECT_EQ(Offered(run, 1), nullptr) << "a claimed task leaves the list";
    {
        engine::World::Scope scope(run.World());
        // The script set 10 diamonds and the reward is X2, hence 12.
        EXPECT_EQ(PlayerInfoModel::Instance().RoleDiamond(), 12);
    }
    EXPECT_EQ(a[2]["fields"]["taskScrollView"]["rows"].dump().find("(30/30)"), std::string::npos);
    run.Restart();
    EXPECT_EQ(Offered(run, 1), nullptr) << "the claim was saved with the grant";
}

TEST(TaskConsole, TheTimeUntilTheNextDailyTasksCountsDown)
{
    lapmerge::GameRun run(Options());
    Play(run, "set IsFristGuideOver 1\nset RoleUnlockHero 2\nset RoleUnlockHero 3\nset RoleUnlockHero 4\n"
              "advance 1\n");
    {
        engine::World::Scope scope(run.World());
        auto& tasks = Com::Orvane::Scripts::Module::Task::TaskModel::Instance();
        // Marking both daily tasks through the model skips the reward page. It is done before the
        // window opens, so the first inspect already finds the countdown in row 1.
        tasks.MarkClaimed(1);
        tasks.MarkClaimed(2);
    }
    // A missing row falls back to null and dumps as "null", so the search fails with a readable
    // message rather than an exception.
    auto row = [](const nlohmann::json& inspected) {
        return inspected.value("/fields/taskScrollView/rows/1"_json_pointer, nlohmann::json()).dump();
    };
    // The clock starts at 08:00:00 and a little over a second has passed.
    auto a = Play(run, "click main:TaskButton\nadvance 0.1\ninspect view:TaskView\nadvance 5\n"
                       "inspect view:TaskView\nadvance 60\ninspect view:TaskView\n");
    ASSERT_EQ(a[0]["ok"], true) << a[0].dump();
    // After advances of 1 and 0.1 seconds the clock is near 08:00:01, leaving 15:59:59. Five more
    // seconds give 15:59:54, and sixty after that 15:58:54.
    EXPECT_NE(row(a[2]).find("Come back tomorrow: new tasks in 15:59:59"), std::string::npos) << row(a[2]);
    EXPECT_NE(row(a[4]).find("new tasks in 15:59:54"), std::string::npos) << row(a[4]);
    EXPECT_NE(row(a[6]).find("new tasks in 15:58:54"), std::string::npos) << row(a[6]);
}

TEST(TaskConsoleDeathTest, AKillBetweenGrantAndMarkLeavesTheTaskClaimableAndUnpaid)
{
    // In this style the child process runs the test binary again from the start of this test,
    // rather than carrying on from a bare fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-taskkill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string save = (dir / "save.db").string();
    {
        // The reward page is opened but its button is left alone, so this run ends with the task
        // unclaimed and 10 diamonds.
        lapmerge::GameRun run(Options(save));
        Play(run, std::string(kOpenDone) +
                      "click view:TaskView/taskScrollView/1/infoItem/getButton\nadvance 0.1\n");
        run.Quit();
    }
    // The listener leaves through _exit, which skips destructors and exit handlers, so nothing
    // gets tidied up or written on the way out. Code 3 tells this exit from others, and if the
    // listener never fires the block ends normally and the expectation fails.
    EXPECT_EXIT(
        {
            lapmerge::GameRun run(Options(save));
            Play(run, "advance 2\nclick main:TaskButton\nadvance 0.1\n"
                      "click view:TaskView/taskScrollView/1/infoItem/getButton\nadvance 0.1\n");
            engine::World::Scope scope(run.World());
            // Killed the moment the diamonds are granted, before the task is marked.
            PlayerInfoEvent::Instance().OnRoleDiamondInput(
                engine::Listener<int64_t>::Tagged(&run, "kill", [](int64_t) { ::_exit(3); }));
            Play(run, "click view:RewardPageView/rewardButton\nadvance 0.1\n");
        },
        ::testing::ExitedWithCode(3), "");
    lapmerge::GameRun run(Options(save));
    EXPECT_EQ(Offered(run, 1)["claimable"], true);
    {
        engine::World::Scope scope(run.World());
        EXPECT_EQ(PlayerInfoModel::Instance().RoleDiamond(), 10) << "nothing granted";
    }
    auto a = Play(run, "advance 2\nclick main:TaskButton\nadvance 0.1\nclick "
                       "view:TaskView/taskScrollView/1/infoItem/getButton\n"
                       "advance 0.1\nclick view:RewardPageView/rewardButton\nadvance 0.1\n");
    // Checking each answer shows a refused click where it happens, not later as a wrong balance.
    for (const auto& answer : a)
    {
        EXPECT_NE(answer["ok"], false) << answer.dump();
    }
    // The restart makes the last checks read reloaded state. One grant gives 10 + 2 = 12; a second
    // would give 14.
    run.Restart();
    EXPECT_EQ(Offered(run, 1), nullptr);
    {
        engine::World::Scope scope(run.World());
        EXPECT_EQ(PlayerInfoModel::Instance().RoleDiamond(), 12) << "granted once";
    }
    run.Quit();
    std::filesystem::remove_all(dir);
}

} // namespace
