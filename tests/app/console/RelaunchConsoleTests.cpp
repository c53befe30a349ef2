// Relaunches on one save, played through the console: what a returning player finds again.
#include "app/console/Console.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

namespace {

using consoletest::Play;

class Relaunch : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("lapmerge-relaunch-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    lapmerge::RunOptions Options(const char* clock = "2026-12-22 08:00:00") const
    {
        lapmerge::RunOptions o;
        o.skipFirstGuide = true;
        o.clockLocalTicks = *engine::Clock::Parse(clock);
        o.utcOffsetSeconds = 0;
        o.seed = 5;
        o.savePath = (dir / "save.db").string();
        return o;
    }

    // One launch of the game on the save: loads, plays the script, quits; answers every command.
    std::vector<nlohmann::json> Launch(const std::string& script, const char* clock = "2026-12-22 08:00:00")
    {
        lapmerge::GameRun run(Options(clock));
        auto answers = Play(run, "advance 2\n" + script + "quit\n");
        for (const auto& a : answers)
        {
            EXPECT_TRUE(a["ok"]) << a.dump();
        }
        return answers;
    }
    nlohmann::json LaunchState(const std::string& script = "")
    {
        auto a = Launch(script + "state\n");
        return a[a.size() - 2];
    }

    std::filesystem::path dir;
};

int Parked(const nlohmann::json& state)
{
    int n = 0;
    for (const auto& slot : state["slots"])
    {
        n += slot["level"] != 0 ? 1 : 0;
    }
    return n;
}

// The first guide still runs in all of these: a new player's set-up must not come back with it.
TEST_F(Relaunch, WhatWasBoughtOrSoldBeforeTheFirstMergeIsKept)
{
    struct Case
    {
        const char* name;
        std::string script;
        const char* gold;
        int parked;
    };
    const Case cases[] = {
        {"two purchases", "click main:buy\nadvance 1\nclick main:buy\nadvance 1\n", "293", 2},
        {"a purchase sold again",
         "click main:buy\nadvance 1\ndrag slot:1 bin\nadvance 1\ndrag slot:1 bin\nadvance 1\n", "450", 0},
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto played = LaunchState(c.script);
        ASSERT_EQ(played["player"]["RoleGold"], c.gold) << c.name;
        ASSERT_EQ(Parked(played), c.parked) << c.name;
        for (int relaunch = 1; relaunch <= 3; ++relaunch)
        {
            auto again = LaunchState();
            EXPECT_EQ(again["player"]["RoleGold"], c.gold) << c.name << ", relaunch " << relaunch;
            EXPECT_EQ(again["slots"], played["slots"]) << c.name << ", relaunch " << relaunch;
            EXPECT_EQ(again["player"]["IsFristGuideOver"], 0) << "the guide goes on";
        }
    }
}

// A save that nothing was done on yet is still new on its second launch; so is only a fresh one.
TEST_F(Relaunch, OnlyAFreshSaveGetsTheNewPlayersCoins)
{
    EXPECT_EQ(LaunchState()["player"]["RoleGold"], "500");
    auto second = LaunchState("set RoleDimond 7\n");
    EXPECT_EQ(second["player"]["RoleGold"], "500");
    EXPECT_EQ(LaunchState()["player"]["RoleDimond"], 7) << "diamonds given before any purchase stay";
}

// The rank is drawn once a day; relaunches on that day keep it, whatever the clock did between.
TEST_F(Relaunch, TheRankIsKeptForTheDay)
{
    Launch("set RoleRank 42\n", "2026-12-22 08:00:00");
    struct Case
    {
        const char* clock;
        bool kept;
        const char* why;
    };
    const Case cases[] = {
        {"2026-12-22 08:05:00", true, "a relaunch minutes later"},
        {"2026-12-22 23:59:00", true, "late on the same day"},
        {"2026-12-21 22:00:00", true, "the clock set back across midnight"},
        {"2026-12-22 12:00:00", true, "and forward again to the same day"},
        {"2026-12-23 00:01:00", false, "the next day draws a new place"},
        {"2026-12-20 09:00:00", false, "a saved day more than a day ahead was a wrong clock"},
    };
    for (const auto& c : cases)
    {
        auto a = Launch("get RoleRank\nset RoleRank 42\n", c.clock);
        EXPECT_EQ(a[1]["value"] == 42, c.kept) << c.clock << ": " << c.why << ", rank " << a[1]["value"];
    }
}

} // namespace
