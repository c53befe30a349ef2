// A save that holds no game, a value changed by damage, and the rotation of backups around a run.
#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TempDir
{
    fs::path path;
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "lapmerge-sums-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string Save() const { return (path / "save.db").string(); }
};

void Sql(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A game of three values with one backup of it, and the save moved on since.
void PlayWithBackup(const std::string& save)
{
    auto store = engine::SqliteStore::Open(save);
    store->SetInt("coins", 100);
    store->SetString("role_heroinfo1", "3,0");
    store->SetFloat("factor", 1.5f);
    ASSERT_TRUE(store->BackupNow());
    store->SetInt("coins", 250);
    store->SetString("role_heroinfo2", "4,0");
}

// A zero-byte file, an emptied table and a missing table are each a save that holds no game: the
// game goes on from the backup, says so, and keeps the empty file aside.
TEST(SaveChecksum, ASaveHoldingNoGameGoesOnFromTheBackup)
{
    struct Case
    {
        const char* name;
        void (*empty)(const std::string& save);
    };
    const Case cases[] = {
        {"zero bytes", [](const std::string& save) { fs::resize_file(save, 0); }},
        {"emptied table", [](const std::string& save) { Sql(save, "DELETE FROM prefs"); }},
        {"missing table", [](const std::string& save) { Sql(save, "DROP TABLE prefs"); }},
    };
    for (const auto& c : cases)
    {
        TempDir dir;
        PlayWithBackup(dir.Save());
        c.empty(dir.Save());
        auto store = engine::SqliteStore::Open(dir.Save());
        EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Restored) << c.name;
        EXPECT_EQ(store->GetInt("coins", 0), 100) << c.name;
        EXPECT_EQ(store->GetString("role_heroinfo1", ""), "3,0") << c.name;
        EXPECT_NE(store->OpeningNotice().find("The save held no game: the game goes on from the backup of"),
                  std::string::npos)
            << c.name << ": " << store->OpeningNotice();
        EXPECT_TRUE(fs::exists(dir.Save() + ".corrupt")) << c.name;
        store.reset();
        EXPECT_EQ(engine::SqliteStore::Open(dir.Save())->GetInt("coins", 0), 100) << c.name;
    }
    // Without a backup that holds a game, an empty file is a new game as before.
    TempDir dir;
    std::ofstream(dir.Save()).close();
    auto store = engine::SqliteStore::Open(dir.Save());
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Opened);
    EXPECT_TRUE(store->OpeningNotice().empty());
    EXPECT_FALSE(fs::exists(dir.Save() + ".corrupt"));
}

// A value changed under its checksum is recognised: one bad value comes from the backup and the newer
// rest is kept; more than one means the whole game comes from the backup; with no backup each bad
// value is reset. Each says so in the log and the notice.
TEST(SaveChecksum, AValueChangedByDamageIsRecognised)
{
    {
        TempDir dir;
        PlayWithBackup(dir.Save());
        Sql(dir.Save(), "UPDATE prefs SET value = '9,0' WHERE key = 'role_heroinfo1'");
        engine::LogCapture capture;
        auto store = engine::SqliteStore::Open(dir.Save());
        EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Opened);
        EXPECT_EQ(store->GetString("role_heroinfo1", ""), "3,0") << "taken from the backup";
        EXPECT_EQ(store->GetInt("coins", 0), 250) << "the newer values are kept";
        EXPECT_EQ(store->GetString("role_heroinfo2", ""), "4,0");
        EXPECT_NE(store->OpeningNotice().find("(role_heroinfo1) was taken from the backup"),
                  std::string::npos)
            << store->OpeningNotice();
        EXPECT_TRUE(capture.Contains("checksum"));
        store.reset();
        EXPECT_TRUE(engine::SqliteStore::Open(dir.Save())->OpeningNotice().empty()) << "put right for good";
    }
    {
        TempDir dir;
        PlayWithBackup(dir.Save());
        Sql(dir.Save(), "UPDATE prefs SET value = 7 WHERE key = 'coins';"
                        "UPDATE prefs SET type = 3, value = 'abc' WHERE key = 'factor'");
        auto store = engine::SqliteStore::Open(dir.Save());
        EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Restored);
        EXPECT_EQ(store->GetInt("coins", 0), 100);
        EXPECT_FLOAT_EQ(store->GetFloat("factor", 0), 1.5f);
        EXPECT_NE(store->OpeningNotice().find("The save was damaged"), std::string::npos);
    }
    {
        TempDir dir;
        PlayWithBackup(dir.Save());
        for (const auto& backup : engine::SqliteStore::Backups(dir.Save()))
        {
            fs::remove(backup);
        }
        Sql(dir.Save(), "UPDATE prefs SET value = 7 WHERE key = 'coins'");
        engine::LogCapture capture;
        auto store = engine::SqliteStore::Open(dir.Save());
        EXPECT_FALSE(store->HasKey("coins"));
        EXPECT_EQ(store->GetString("role_heroinfo2", ""), "4,0");
        EXPECT_NE(store->OpeningNotice().find("reset: coins"), std::string::npos) << store->OpeningNotice();
        EXPECT_TRUE(capture.Contains("reset to their defaults"));
    }
}

// A row written by an older game (no checksum yet) reads as before and gains its checksum.
TEST(SaveChecksum, RowsOfAnOlderSaveGainTheirChecksums)
{
    TempDir dir;
    Sql(dir.Save(), "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
                    "INSERT INTO prefs VALUES('coins', 1, 40)");
    EXPECT_EQ(engine::SqliteStore::Open(dir.Save())->GetInt("coins", 0), 40);
    Sql(dir.Save(), "UPDATE prefs SET value = 41 WHERE key = 'coins'");
    auto store = engine::SqliteStore::Open(dir.Save());
    EXPECT_FALSE(store->HasKey("coins")) << "once summed, a changed value is recognised";
}

// Backups taken before this run stand for the game as it was; however many this run takes, the
// newest of them is kept.
TEST(SaveChecksum, TheRotationKeepsTheNewestBackupFromBeforeTheRun)
{
    TempDir dir;
    {
        auto store = engine::SqliteStore::Open(dir.Save());
        for (int coins = 1; coins <= 3; ++coins)
        {
            store->SetInt("coins", coins);
            ASSERT_TRUE(store->BackupNow());
        }
    }
    // Taken an hour and more ago, by an earlier run.
    auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    int n = 0;
    for (const auto& backup : engine::SqliteStore::Backups(dir.Save()))
    {
        fs::last_write_time(backup, hourAgo - std::chrono::minutes(n++));
    }
    std::string newestBefore = engine::SqliteStore::Backups(dir.Save()).front();
    auto store = engine::SqliteStore::Open(dir.Save());
    for (int coins = 10; coins < 10 + 2 * engine::SqliteStore::kBackupsKept; ++coins)
    {
        store->SetInt("coins", coins);
        ASSERT_TRUE(store->BackupNow());
    }
    auto backups = engine::SqliteStore::Backups(dir.Save());
    EXPECT_EQ(backups.size(), size_t(engine::SqliteStore::kBackupsKept + 1));
    EXPECT_EQ(backups.back(), newestBefore);
    EXPECT_EQ(engine::SqliteStore::Open(newestBefore)->GetInt("coins", 0), 3);
}

} // namespace
