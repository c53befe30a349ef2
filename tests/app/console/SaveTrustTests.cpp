// Runs that end without their save on leave (a crash, a kill) and clocks set back: nothing played
// online is paid again as offline, and nothing already rewarded is rewarded again.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/SqliteStore.h"
#include "game/modules/speedup/SpeedUpModel.h"
#include "game/modules/turntable/TurntableModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using consoletest::Play;

struct SaveDir
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lapmerge-trust-" + std::to_string(getpid()));
    SaveDir() { std::filesystem::create_directories(path); }
    ~SaveDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

lapmerge::RunOptions At(const SaveDir& dir, const char* clock)
{
    auto o = consoletest::FixedStart(11);
    o.savePath = (dir.path / "save.db").string();
    o.clockLocalTicks = *engine::Clock::Parse(clock);
    return o;
}

// An hour online, then a kill: the next start, half a minute later, owes no offline earnings.
TEST(SaveTrust, TimePlayedBeforeACrashIsNotPaidAsOffline)
{
    SaveDir dir;
    {
        lapmerge::GameRun run(At(dir, "2026-12-22 08:00:00"));
        Play(run, PAST_THE_GUIDE "advance 5\nquit\n");
    }
    {
        // Back within two minutes: no popup, and the quit's offline start stays behind.
        lapmerge::GameRun run(At(dir, "2026-12-22 08:01:00"));
        auto a = Play(run, "set HeroProfit 10\nadvance 3600\nstate\n");
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(a[2]["offline"]["due"], false);
        // The run ends here as a kill would: no quit, no save on leave.
    }
    lapmerge::GameRun run(At(dir, "2026-12-22 09:01:30"));
    auto a = Play(run, "advance 1\nstate\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1]["offline"]["due"], false) << a[1]["offline"];
    EXPECT_EQ(a[1]["offline"]["coins"], "0");
}

// One launch on the save at the clock, past the first guide: plays the script, answers the last state.
nlohmann::json Launch(const SaveDir& dir, const char* clock, const std::string& script)
{
    lapmerge::GameRun run(At(dir, clock));
    auto a = Play(run, PAST_THE_GUIDE "advance 2\n" + script + "state\nquit\n");
    return a.at(a.size() - 2);
}

// Prices a tamperer wrote (none of them a price the shop makes) go back to the table's first price,
// each with a log line: no vehicle becomes free, and the multiplier stays what rewards give.
TEST(SaveTrust, TamperedPricesAndMultipliersLoadInsideTheirDomain)
{
    SaveDir dir;
    {
        lapmerge::GameRun run(At(dir, "2026-12-22 08:00:00"));
        Play(run, PAST_THE_GUIDE "advance 2\nquit\n");
    }
    const char* names[] = {"Pebble", "Sprout", "Buggy", "Scooter", "Dart", "Comet"};
    const char* values[] = {"'0'", "'-100'", "'abc'", "''", "'1e3'", "CAST(X'31FF' AS TEXT)"};
    std::string sql = "REPLACE INTO prefs(key, type, value) VALUES('role_offlinerewardaddition', 2, 1000);";
    for (size_t i = 0; i < std::size(values); ++i)
    {
        sql += std::string("REPLACE INTO prefs(key, type, value) VALUES('") + names[i] + "', 3, " +
               values[i] + ");";
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "save.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    auto s = Launch(dir, "2026-12-22 08:01:00", "");
    const int first[] = {100, 212, 449, 953, 2020, 4280};
    for (int level = 1; level <= 6; ++level)
    {
        EXPECT_EQ(s["prices"][std::to_string(level)], first[level - 1])
            << "level " << level << ": " << values[level - 1];
    }
    EXPECT_EQ(s["player"]["OfflineRewardAddition"], 1.0);
}

// Texts a tamperer or damage wrote (rows without a checksum are read as they are): each outside
// its domain is taken from the backup when the backup's fits, else reset to the game's default,
// with a log line; the console's `set` refuses the same texts.
TEST(SaveTrust, TamperedTextsLoadInsideTheirDomain)
{
    SaveDir dir;
    Launch(dir, "2026-12-22 08:00:00", "set RoleName Ace\n");
    auto tamper = [&](const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path / "save.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    tamper(
        "REPLACE INTO prefs(key, type, value) VALUES('role_name', 3, CAST(X'41FF0A42' AS TEXT));"
        "REPLACE INTO prefs(key, type, value) VALUES('RoleGainTime', 3, 'tomorrow');"
        "REPLACE INTO prefs(key, type, value) VALUES('role_phasetime', 3, 'x|0|0|0');"
        "REPLACE INTO prefs(key, type, value) VALUES('Language', 3, 'xx');"
        "REPLACE INTO prefs(key, type, value) VALUES('AccountSecret', 3, 'k' || CHAR(13, 10) || 'X-A: 1');");
    engine::LogCapture log;
    auto s = Launch(dir, "2026-12-22 08:01:00", "");
    EXPECT_EQ(s["player"]["RoleName"], "Ace") << "the backup's name";
    EXPECT_EQ(s["player"]["RoleGainTimeOffline"], "");
    EXPECT_NE(s["player"]["RolePhaseTime"].get<std::string>().substr(0, 4), "x|0|");
    for (const char* key : {"role_name", "RoleGainTime", "role_phasetime", "Language", "AccountSecret"})
    {
        EXPECT_TRUE(log.Contains(std::string("SAVE: ") + key + " = ")) << key;
    }
    EXPECT_FALSE(log.Contains("X-A")) << "an account key is never logged";
    lapmerge::GameRun run(At(dir, "2026-12-22 08:02:00"));
    for (const char* line : {"set RoleName \"A\tB\"\n", "set RoleOfflineTime soon\n"})
    {
        auto a = Play(run, line);
        ASSERT_EQ(a.size(), 1u) << line;
        EXPECT_EQ(a[0]["ok"], false) << line;
    }
}

// An owed-vehicle list a tamperer grew to 30,000 entries (with one vehicle no table knows) is cut at
// what the apron could ever be owed when the game starts, with a log line; the owed still arrive.
TEST(SaveTrust, AHugeOwedListIsCutAtWhatTheApronCouldBeOwed)
{
    SaveDir dir;
    Launch(dir, "2026-12-22 08:00:00", "");
    std::string owed = "999:0";
    for (int i = 0; i < 30000; ++i)
    {
        owed += ";1:0";
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "save.db").c_str(), &db), SQLITE_OK);
    std::string sql = "REPLACE INTO prefs(key, type, value) VALUES('role_owedhero', 3, '" + owed + "')";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    engine::LogCapture log;
    auto s = Launch(dir, "2026-12-22 08:01:00", "advance 2\n");
    EXPECT_TRUE(log.Contains("SAVE: role_owedhero holds 30001 owed vehicle(s), 1 of them not of the tables"));
    int parked = 0;
    for (const auto& slot : s["slots"])
    {
        parked += slot["level"] == 1 ? 1 : 0;
    }
    EXPECT_GT(parked, 0) << "the owed vehicles are delivered";
    auto store = engine::SqliteStore::Open((dir.path / "save.db").string());
    std::string left = store->GetString("role_owedhero", "");
    size_t entries = left.empty() ? 0 : static_cast<size_t>(std::count(left.begin(), left.end(), ';')) + 1;
    // Ten apron-fulls of the tables' slots (SavedValueCheck::MostOwedVehicles), the six delivered gone.
    EXPECT_EQ(entries, 600u - 6u);
    EXPECT_EQ(left.find("999"), std::string::npos);
}

// The day's diamond offer, taken, is not offered again when the clock goes back a day; the next
// offer comes once the clock has passed the day taken.
TEST(SaveTrust, AClockSetBackNeverOffersTheDaysDiamondsAgain)
{
    SaveDir dir;
    const std::string take = "advance 0.2\nclick main:DiamondButton\nadvance 1.2\n"
                             "click view:DiamondView/m_GainButton\nadvance 6\n";
    auto s = Launch(dir, "2026-12-23 09:00:00", take);
    ASSERT_EQ(s["player"]["RoleDimond"], 50);
    for (const char* back : {"2026-12-22 09:00:00", "2026-12-21 09:00:00", "2026-12-23 10:00:00"})
    {
        s = Launch(dir, back, take);
        EXPECT_EQ(s["diamonds"]["offer"]["taken"], true) << back;
        EXPECT_EQ(s["player"]["RoleDimond"], 50) << back;
    }
    s = Launch(dir, "2026-12-24 09:00:00", take);
    EXPECT_EQ(s["player"]["RoleDimond"], 100) << "the next day's offer";
}

// A bought spin ends with the run mid-turn (a kill): its prize is owed and granted, once, at the next
// start.
TEST(SaveTrust, APaidSpinsPrizeIsGrantedAtTheNextStartIfNotTaken)
{
    SaveDir dir;
    std::string owed;
    {
        auto o = At(dir, "2026-12-22 08:00:00");
        o.rewardedAds = false;
        lapmerge::GameRun run(o);
        auto a =
            Play(run, PAST_THE_GUIDE
                 "set RoleUnlockHero 2\nset RoleUnlockHero 3\nset RoleUnlockHero 4\n"
                 "set RoleUnlockHero 5\nset RoleUnlockHero 6\nset RoleDimond 7\n"
                 "advance 1\nclick main:TurntableButton\nadvance 0.1\nclick view:TurntableView/costButton\n"
                 "advance 0.5\nstate\n");
        ASSERT_EQ(a.back()["player"]["RoleDimond"], 2) << "the spin is paid";
        ASSERT_NE(a.back()["turntable"]["last"], nullptr);
        run.Save().Flush();
        owed = run.Save().GetString("RewardOwed", "");
        EXPECT_FALSE(owed.empty()) << "drawn is owed";
        // No quit: the run ends as a kill would.
    }
    for (int launch = 0; launch < 2; ++launch)
    {
        engine::LogCapture capture;
        lapmerge::GameRun run(At(dir, "2026-12-22 08:05:00"));
        Play(run, "advance 2\n");
        EXPECT_EQ(capture.Contains("was not taken; granted now"), launch == 0) << launch;
        EXPECT_FALSE(run.Save().HasKey("RewardOwed")) << launch;
    }
}

// The speed-up phases claimed on a day stay claimed on a clock set back behind that day, and spent
// free spins come back a minute apart, not days later.
TEST(SaveTrust, AClockSetBackNeverRepeatsPhasesNorHoldsSpinsBack)
{
    lapmerge::GameRun run(consoletest::FixedStart(11));
    Play(run, PAST_THE_GUIDE "advance 2\n");
    engine::World::Scope scope(run.World());
    namespace Module = Com::Orvane::Scripts::Module;
    auto& player = Module::Player::PlayerInfoModel::Instance();
    auto& phases = Module::SpeedUp::SpeedUpModel::Instance();
    // Claimed two days ahead of the clock: the clock was set back since.
    player.SetRolePhaseTime("2026-12-24 09:00:00|1#2|2#2|3#1");
    phases.OnUpdateReward(0, 0, true);
    phases.OnUpdateReward(3, Module::SpeedUp::SpeedUpModel::Claimed, false);
    EXPECT_EQ(phases.PhaseState(1), Module::SpeedUp::SpeedUpModel::Claimed);
    EXPECT_EQ(phases.PhaseState(2), Module::SpeedUp::SpeedUpModel::Claimed);
    EXPECT_EQ(player.RolePhaseTime(), "2026-12-24 09:00:00|1#2|2#2|3#2");

    auto& wheel = Module::Turntable::TurntableModel::Instance();
    int64_t now = wheel.Now();
    int64_t day = 86400LL * engine::Clock::TicksPerSecond;
    player.SetTurntableNextTimeStack({std::to_string(now + 2 * day), std::to_string(now + 2 * day + 1)});
    EXPECT_EQ(wheel.RemainingLength(), 1);
    // The spins come back a refill time apart from now, as if they had been used now.
    int64_t refill = wheel.ResetDelta();
    EXPECT_LE(wheel.GetNextTime(), now + refill);
    int64_t seconds = 2 * refill / engine::Clock::TicksPerSecond + 1;
    run.World().GetClock().Advance(static_cast<double>(seconds));
    EXPECT_GE(wheel.Now(), now + seconds * engine::Clock::TicksPerSecond);
    EXPECT_EQ(wheel.RemainingLength(), Module::Turntable::TurntableModel::LimitLength);
}

} // namespace
