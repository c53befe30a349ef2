// Hostile console input and a tampered save: refused or brought back into the game's domain, with
// the game still answering.
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/Text.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using consoletest::Play;

// The save path comes from the caller so that a test can damage the file first, or start two games
// on it one after the other. Clock and seed are fixed, so each of them starts from the same
// moment.
lapmerge::RunOptions Options(const std::filesystem::path& save)
{
    lapmerge::RunOptions o;
    o.skipFirstGuide = true;
    o.savePath = save.string();
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = 9;
    return o;
}

// Owns the directory of one test. Declare it before the GameRun: locals are destroyed in reverse
// order, so the game is gone before its directory is deleted. The name holds only the process id,
// so tests in one process use the same path in turn, each starting from an empty directory.
struct SaveDir
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lapmerge-saveconsole-" + std::to_string(getpid()));
    SaveDir() { std::filesystem::create_directories(path); }
    ~SaveDir()
    {
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

TEST(SaveConsole, HostileInputIsRefusedWithAClearMessage)
{
    SaveDir dir;
    lapmerge::GameRun run(Options(dir.path / "save.db"));
    Play(run, "advance 2\nset RoleGold 500\n");
    struct Case
    {
        std::string command;
        const char* error;
    };
    // 4294967297 is 2^32 + 1 and would turn into level 1 if it were cut to 32 bits. Minus one
    // followed by 400 zeros is beyond the range of a double, yet must get the same message as -1.
    // The bytes FF and FE never occur in UTF-8.
    const Case cases[] = {
        {"advance 1e12", "at most a day"},
        {"clock +1e15", "between the years 1970 and 9999"},
        {"clock -1e12", "between the years 1970 and 9999"},
        {"clock set \"0001-01-01 00:00:00\"", "between the years 1970 and 9999"},
        {"set RoleGold -1", "never below zero"},
        {"set RoleGold -1" + std::string(400, '0'), "never below zero"},
        {"buy 4294967297", "no vehicle of level"},
        {"buy 99999", "no vehicle of level"},
        {"set RoleSpeedinfo 1e9", "must be between"},
        {"set RoleGainInfo -3", "must be between"},
        {"set RoleName \"A\xff\xfe\"", "UTF-8"},
    };
    for (const auto& c : cases)
    {
        auto a = Play(run, c.command + "\n");
        ASSERT_EQ(a.size(), 1u) << c.command;
        EXPECT_EQ(a[0]["ok"], false) << c.command;
        // A missing error field reads as an empty string, so a refusal without a message fails
        // here too.
        EXPECT_NE(a[0].value("error", "").find(c.error), std::string::npos) << c.command << ": " << a[0];
    }
    // A factor that bought speed buffs give (1 plus the buff levels of the shipped table) is taken.
    auto buffed = Play(run, "set RoleSpeedinfo 1.75\nset RoleGainInfo 3.85\n");
    ASSERT_EQ(buffed.size(), 2u);
    EXPECT_EQ(buffed[0]["ok"], true) << buffed[0];
    EXPECT_EQ(buffed[1]["ok"], true) << buffed[1];
    // One state after all the refusals shows that none of them took effect in part: the coins are
    // still 500 and the year is still 2026.
    auto a = Play(run, "state\n");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]["ok"], true);
    EXPECT_EQ(a[0]["player"]["RoleGold"], "500");
    EXPECT_EQ(a[0]["clock"].get<std::string>().substr(0, 4), "2026");
    EXPECT_EQ(a[0]["save"]["notice"], "");
}

TEST(SaveConsole, WhileSavingFailsTheWindowAndStateSaySo)
{
    SaveDir dir;
    lapmerge::GameRun run(Options(dir.path / "save.db"));
    Play(run, "advance 3\n");
    // As full as the disk gets, and a frame whose writes need room.
    run.Save().LimitPages(1);
    {
        engine::World::Scope scope(run.World());
        // 64 KiB will not fit into the room left inside the file, so this write has to ask for new
        // pages and meets the limit.
        run.World().Store().SetString("filler", std::string(64 * 1024, 'x'));
    }
    auto a = Play(run, "advance 1\nstate\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1]["save"]["notice"], "Progress cannot be saved: disk full");
    // Writes that fail are kept waiting, not dropped. Once the limit is raised, the next second of
    // play brings this count down to 0 and clears the notice.
    EXPECT_GT(a[1]["save"]["pending"].get<int>(), 0);
    // Kept outside the block because the same banner is looked at again after saving recovers. It
    // must then still exist and only be hidden.
    engine::Ref<engine::GameObject> shown;
    {
        engine::World::Scope scope(run.World());
        auto* banner = engine::GameObject::Find("MainWindow/Mask/SaveNotice");
        shown = banner;
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->ActiveInHierarchy());
        auto* text = banner->GetComponentInChildren<engine::ui::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "Progress cannot be saved: disk full");
    }
    run.Save().LimitPages(1 << 20);
    a = Play(run, "advance 1\nstate\n");
    EXPECT_EQ(a[1]["save"]["notice"], "");
    EXPECT_EQ(a[1]["save"]["pending"], 0);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST(SaveConsole, ARecoveredSaveIsToldOnScreenAtLaunch)
{
    SaveDir dir;
    auto file = dir.path / "save.db";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the game opens it.
    std::ofstream(file, std::ios::binary) << "not a save at all, just bytes";
    lapmerge::GameRun run(Options(file));
    auto a = Play(run, "advance 1\nstate\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1]["save"]["opened"], "recovered");
    engine::Ref<engine::GameObject> shown;
    {
        engine::World::Scope scope(run.World());
        shown = engine::GameObject::Find("MainWindow/Mask/SaveNotice");
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->ActiveInHierarchy());
        EXPECT_NE(shown->GetComponentInChildren<engine::ui::Text>()->text().find("The save was damaged"),
                  std::string::npos);
    }
    Play(run, "advance 10\n");
    EXPECT_FALSE(shown->ActiveSelf()) << "the notice stays for the first seconds only";
}

// Changes the save behind the game's back, so no run should have it open. It returns void because
// the ASSERT macros need that.
void Tamper(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SaveConsole, ATamperedSaveLoadsInsideTheGamesDomain)
{
    SaveDir dir;
    auto file = dir.path / "save.db";
    {
        // The first run lives in its own block so that it has written its tables and let go of the
        // file before the rows are changed.
        lapmerge::GameRun run(Options(file));
        Play(run, "advance 5\nquit\n");
    }
    // Each row breaks a different rule: a speed far out of range, text where a whole number
    // belongs, coins below zero, a name whose second byte is not valid UTF-8, and a row without a
    // key.
    std::string sql = "REPLACE INTO prefs(key, type, value) VALUES('role_speedinfo', 2, 1e9);"
                      "REPLACE INTO prefs(key, type, value) VALUES('role_level', 1, 'abc');"
                      "REPLACE INTO prefs(key, type, value) VALUES('role_gold', 3, '-10000');"
                      "REPLACE INTO prefs(key, type, value) VALUES('role_name', 3, CAST(X'4EFF' AS TEXT));"
                      "INSERT INTO prefs(key, type, value) VALUES(NULL, 3, 'no key');";
    // Sixteen vehicles on the track where the first level allows a few.
    for (int id = 1; id <= 16; ++id)
    {
        sql += "REPLACE INTO prefs(key, type, value) VALUES('role_heroinfo" + std::to_string(id) +
               "', 3, '1,1');";
    }
    Tamper(file.string(), sql);
    // Capturing starts before the game is built, because the save is repaired while it loads and
    // the messages would otherwise be missed.
    engine::LogCapture capture;
    lapmerge::GameRun run(Options(file));
    // A speed of 1e9 would make this advance take forever.
    auto a = Play(run, "state\nadvance 30\nstate\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0]["player"]["RoleGold"], "0") << "coins below zero";
    EXPECT_EQ(a[1]["ok"], true);
    const auto& player = a[2]["player"];
    EXPECT_NEAR(player["RoleSpeedinfo"].get<double>(), 1.75, 1e-3)
        << "clamped to 1 plus every speed buff level";
    EXPECT_EQ(player["RoleLevel"], 1);
    // The valid N is kept, and the bad byte FF becomes the replacement character U+FFFD, which is
    // EF BF BD in UTF-8.
    EXPECT_EQ(player["RoleName"], "N\xEF\xBF\xBD");
    EXPECT_GT(player["HeroCount"].get<int>(), 0) << "the vehicles within the capacity still run";
    EXPECT_LE(player["HeroCount"].get<int>(), 5);
    EXPECT_TRUE(capture.Contains("parked back"));
    EXPECT_TRUE(capture.Contains("role_speedinfo"));
    EXPECT_TRUE(capture.Contains("without a key"));
}

} // namespace
