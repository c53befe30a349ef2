/*
 * Plays one script against a game with its own save file and checks the answers by position, one
 * for each command. Values are set, read back and refused, then carried through `restart`, and the
 * closing `state` shows which of them outlast the relaunch.
 */
#include "app/console/Console.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

using consoletest::Play;

TEST(PlayerConsole, GetSetAndARelaunchKeepsWhatPersists)
{
    // The process id in the folder name keeps test processes running side by side off each other's
    // save.
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-pc-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    lapmerge::RunOptions options;
    options.skipFirstGuide = true;
    options.savePath = (dir / "save.db").string();
    options.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    options.utcOffsetSeconds = 0;
    lapmerge::GameRun run(options);
    auto a =
        Play(run, "set RoleLevel 60\nset RoleGold 123456789012345678901234567890\nset MusicEffectOn false\n"
                  "set RoleSpeedTime 42\nset HeroCount 3\nget RoleLevel\nget heroinfo 1\nset RoleGold abc\n"
                  "get Nope\nrestart\nstate\n");
    // Answers 0 to 4 are the first sets, 5 to 8 the reads and the refused set, 9 the restart and
    // 10 the state.
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[0]["value"], 60);
    EXPECT_EQ(a[1]["value"], "123456789012345678901234567890") << "money as text";
    EXPECT_EQ(a[2]["value"], false);
    EXPECT_EQ(a[5], nlohmann::json::parse(R"({"cmd":"get","ok":true,"name":"RoleLevel","value":60})"));
    EXPECT_EQ(a[6]["value"], "");
    EXPECT_EQ(a[7]["ok"], false);
    EXPECT_EQ(a[8]["ok"], false);
    const auto& player = a[10]["player"];
    EXPECT_EQ(player["RoleLevel"], 60);
    // The refused "abc" left the earlier amount in place, and all thirty digits survive the
    // restart.
    EXPECT_EQ(player["RoleGold"], "123456789012345678901234567890");
    EXPECT_EQ(player["MusicEffectOn"], false);
    EXPECT_EQ(player["RoleSpeedTime"], 0.0) << "memory-only values start again";
    EXPECT_EQ(player["HeroCount"], 0);
    EXPECT_TRUE(a[10]["prices"].is_object());
    std::filesystem::remove_all(dir);
}

} // namespace
