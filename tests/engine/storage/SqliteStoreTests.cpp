/*
 * Drives the SQLite-backed key-value store through whole lives of a save file: write, end the
 * frame, close, reopen, and look at what survived. Most tests put the first store in an inner
 * block so that it is closed before the file is opened again or damaged. Between the two lives a
 * test may fill the disk, cut the file, edit its rows or kill the writer. The rule behind them is
 * that a frame is saved whole or kept for a later commit, and that an unreadable file is set
 * aside, not overwritten. Log text is checked through a LogCapture made before the calls that
 * should log.
 */
#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/FullDiskVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tests declare this before their stores, so the stores are destroyed first and the directory is
// removed last. mkdtemp writes the chosen name into its argument, which is why the pattern is a
// modifiable string. The destructor passes an error code so that a failed removal does not throw.
struct TempDir
{
    fs::path path;
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "lapmerge-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(SqliteStore, ValuesSurviveReopenWithTheirTypes)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    {
        auto store = engine::SqliteStore::Open(file);
        store->SetInt("i", 42);
        store->SetFloat("f", 1.5f);
        store->SetString("s", "héllo\tworld");
        // Set and deleted within one frame, so the commit must leave no trace of the key.
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        store->EndFrame();
    }
    auto store = engine::SqliteStore::Open(file);
    EXPECT_EQ(store->GetInt("i", 0), 42);
    EXPECT_FLOAT_EQ(store->GetFloat("f", 0), 1.5f);
    EXPECT_EQ(store->GetString("s", ""), "héllo\tworld");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("s", 7), 7) << "a value of another type reads as the default";
    EXPECT_FALSE(store->WasRecovered());
}

// A save thrown away at the end (the simulator's) keeps what it is told in memory only: what was
// committed before stays in the file, nothing after it reaches the file, and no backup is taken.
TEST(SqliteStore, ASaveKeptInMemoryOnlyWritesNothingMore)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    {
        auto store = engine::SqliteStore::Open(file);
        store->SetInt("before", 1);
        store->EndFrame();
        // Set after the last EndFrame, so it is still uncommitted when the store turns to memory
        // only: it must read back as 2 here and yet be absent after the reopen.
        store->SetInt("pending", 2);
        store->KeepInMemoryOnly();
        store->SetString("after", "x");
        store->DeleteKey("before");
        store->EndFrame();
        store->Flush();
        EXPECT_EQ(store->GetString("after", ""), "x");
        EXPECT_EQ(store->GetInt("pending", 0), 2);
        EXPECT_FALSE(store->HasKey("before"));
        EXPECT_EQ(store->PendingChanges(), 0u);
        EXPECT_FALSE(store->StartBackup());
    }
    auto store = engine::SqliteStore::Open(file);
    EXPECT_EQ(store->GetInt("before", 0), 1);
    EXPECT_FALSE(store->HasKey("pending"));
    EXPECT_FALSE(store->HasKey("after"));
}

// Runs SQL on a save file behind the store's back, as a tampering player would.
void Tamper(const std::string& file, const char* sql)
{
    // A failed ASSERT returns from this helper only, and the calling test goes on. The callers
    // close their store first, so that these edits meet no open connection.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The sale of a parked vehicle as the store sees it: the slot emptied and the coins paid, in one
// frame that also needs new pages in the file.
void SellVehicle(engine::KeyValueStore& store)
{
    store.DeleteKey("role_heroinfo3");
    store.SetString("role_gold", "900");
    store.SetString("filler", std::string(64 * 1024, 'f'));
    store.EndFrame();
}

// The failing frame both deletes a key and raises the gold. Losing its changes would bring the
// vehicle back, while saving half of them would give coins without taking the vehicle or the
// reverse.
TEST(SqliteStore, AFailedCommitKeepsItsChangesForTheNextCommit)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    {
        auto store = engine::SqliteStore::Open(file);
        store->SetString("role_heroinfo3", "5,0");
        store->SetString("role_gold", "100");
        store->EndFrame();
        // As full as the disk gets: no page more than the file has now.
        store->LimitPages(1);
        engine::LogCapture capture;
        SellVehicle(*store);
        EXPECT_EQ(store->SaveNotice(), "Progress cannot be saved: disk full");
        EXPECT_TRUE(capture.Contains("Progress cannot be saved: disk full"));
        // The failed frame must stay queued, since a later EndFrame is what writes it.
        EXPECT_GT(store->PendingChanges(), 0u);
        // Still full: a later frame fails too, and the notice stays.
        store->SetInt("frame", 2);
        store->EndFrame();
        EXPECT_FALSE(store->SaveNotice().empty());
        // The disk has room again: the next frame writes every change since the failure.
        store->LimitPages(1 << 20);
        store->SetInt("frame", 3);
        store->EndFrame();
        EXPECT_EQ(store->SaveNotice(), "");
        EXPECT_EQ(store->PendingChanges(), 0u);
        EXPECT_TRUE(capture.Contains("saving works again"));
    }
    // Only the reopened file proves the retry: the deletion and the 900 gold come from the frame
    // that failed, while the 3 comes from the frame that succeeded and replaces the 2 that never
    // reached the file.
    auto store = engine::SqliteStore::Open(file);
    EXPECT_FALSE(store->HasKey("role_heroinfo3")) << "the sold vehicle came back";
    EXPECT_EQ(store->GetString("role_gold", ""), "900");
    EXPECT_EQ(store->GetInt("frame", 0), 3);
}

// A launch with no room left, on every machine: no write reaches the disk until it has room again.
TEST(SqliteStore, AFullDiskAtLaunchOpensTheSaveAndPlaysIt)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    {
        auto store = engine::SqliteStore::Open(file);
        store->SetString("role_heroinfo3", "5,0");
        store->SetString("role_gold", "100");
        store->EndFrame();
    }
    // Made after the first store has closed, and outside the next block so that it outlives the
    // store opened under it.
    storagetest::FullDiskVfs vfs;
    vfs.SetFull(true);
    {
        auto store = engine::SqliteStore::Open(file);
        // The exact way of opening is left free here. What matters is that a full disk is not
        // taken for a damaged file, which would set a good save aside.
        EXPECT_NE(store->HowOpened(), engine::SqliteStore::Opening::Recovered);
        EXPECT_NE(store->HowOpened(), engine::SqliteStore::Opening::Failed);
        EXPECT_EQ(store->GetString("role_heroinfo3", ""), "5,0");
        EXPECT_FALSE(fs::exists(file + ".corrupt"));
        SellVehicle(*store);
        EXPECT_EQ(store->SaveNotice(), "Progress cannot be saved: disk full");
        vfs.SetFull(false);
        store->SetInt("frame", 3);
        store->EndFrame();
        EXPECT_EQ(store->SaveNotice(), "");
    }
    auto store = engine::SqliteStore::Open(file);
    EXPECT_FALSE(store->HasKey("role_heroinfo3")) << "the sold vehicle came back";
    EXPECT_EQ(store->GetString("role_gold", ""), "900");
}

// A real full disk: a small tmpfs filled to the last byte. Needs the right to mount.
struct SmallDisk
{
    // Declared after the TempDir, so it is unmounted before the directory is removed; a mount
    // point still in use could not be deleted. A failed mount is only recorded in mounted, which
    // lets the test skip itself instead of failing.
    fs::path mountPoint;
    bool mounted = false;
    explicit SmallDisk(const fs::path& at) : mountPoint(at / "disk")
    {
        fs::create_directories(mountPoint);
        mounted = mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=2m") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
        {
            // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still
            // open after a failed assertion.
            umount2(mountPoint.c_str(), MNT_DETACH);
        }
    }
    // Takes every free byte.
    void Fill()
    {
        std::ofstream out(mountPoint / "filler", std::ios::binary);
        std::string block(4096, 'x');
        // Flushing after each 4096-byte block brings the full disk to light on the block that
        // meets it. The stream then turns false and the loop ends.
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush())
        {
        }
    }
    void Free() { fs::remove(mountPoint / "filler"); }
};

TEST(SqliteStore, OnARealFullDiskNothingIsLostOrSetAside)
{
    TempDir dir;
    SmallDisk disk(dir.path);
    if (!disk.mounted)
    {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root); the full disk is covered by the page "
                        "limit test";
    }
    auto file = (disk.mountPoint / "save.db").string();
    {
        auto store = engine::SqliteStore::Open(file);
        store->SetString("role_heroinfo3", "5,0");
        store->SetString("role_gold", "100");
        store->EndFrame();
    }
    // A launch with no free space reads the save and plays it; nothing is set aside.
    disk.Fill();
    {
        engine::LogCapture capture;
        auto store = engine::SqliteStore::Open(file);
        EXPECT_NE(store->HowOpened(), engine::SqliteStore::Opening::Recovered);
        EXPECT_NE(store->HowOpened(), engine::SqliteStore::Opening::Failed);
        EXPECT_EQ(store->GetString("role_heroinfo3", ""), "5,0");
        EXPECT_FALSE(fs::exists(file + ".corrupt"));
        SellVehicle(*store);
        EXPECT_EQ(store->SaveNotice(), "Progress cannot be saved: disk full");
        // Deleting the filler while the store is still open shows that the same store recovers,
        // without a new launch.
        disk.Free();
        store->SetInt("frame", 3);
        store->EndFrame();
        EXPECT_EQ(store->SaveNotice(), "");
    }
    auto store = engine::SqliteStore::Open(file);
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Opened);
    EXPECT_FALSE(store->HasKey("role_heroinfo3")) << "the sold vehicle came back";
    EXPECT_EQ(store->GetString("role_gold", ""), "900");
    EXPECT_EQ(store->GetInt("frame", 0), 3);
}

// Damages two saves in turn. The first must yield part of its rows and be kept as .corrupt; the
// second finds that name taken and must go to .corrupt.1.
TEST(SqliteStore, ADamagedSaveGivesUpItsReadableRowsAndEverySetAsideFileIsKept)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    const int rows = 400;
    auto writeSave = [&] {
        auto store = engine::SqliteStore::Open(file);
        for (int k = 0; k < rows; ++k)
        {
            // Adding 1000 gives every key four digits, key1000 to key1399, so text order is the
            // same as number order and key1000 sorts first.
            store->SetString("key" + std::to_string(1000 + k), std::string(40, 'v'));
        }
        store->EndFrame();
    };
    auto cut = [&](double keep) {
        // Keeps the front of the file and drops the tail: with 0.6, a file of 50000 bytes would be
        // left with 30000.
        fs::resize_file(file, static_cast<uintmax_t>(fs::file_size(file) * keep));
    };
    writeSave();
    cut(0.6);
    {
        engine::LogCapture capture;
        auto store = engine::SqliteStore::Open(file);
        EXPECT_TRUE(store->WasRecovered());
        EXPECT_EQ(store->SetAsidePath(), file + ".corrupt");
        // How many rows survive depends on the page layout, so only bounds are checked: more than
        // 133 (400 / 3 in whole numbers), and fewer than 400 because the cut must have cost some.
        EXPECT_GT(store->RecoveredRows(), rows / 3);
        EXPECT_LT(store->RecoveredRows(), rows);
        EXPECT_EQ(store->GetString("key1000", ""), std::string(40, 'v'));
        EXPECT_TRUE(capture.Contains("carried over"));
        EXPECT_NE(store->OpeningNotice().find("entries recovered (kept as save.db.corrupt)"),
                  std::string::npos);
    }
    // The rows carried over are in the new save itself.
    EXPECT_EQ(engine::SqliteStore::Open(file)->GetString("key1000", ""), std::string(40, 'v'));
    // Taken before the second round. The second save is cut to 0.3 instead of 0.6, so overwriting
    // the first kept file would change its size.
    auto firstKept = fs::file_size(file + ".corrupt");
    fs::remove(file);
    writeSave();
    cut(0.3);
    auto store = engine::SqliteStore::Open(file);
    EXPECT_EQ(store->SetAsidePath(), file + ".corrupt.1");
    EXPECT_EQ(fs::file_size(file + ".corrupt"), firstKept) << "a set-aside file was overwritten";
}

TEST(SqliteStore, ADirectoryAtTheSavePathIsReportedAndLeftAlone)
{
    TempDir dir;
    auto file = dir.path / "save.db";
    // The inner directory makes the path a non-empty directory, so a store that removed or
    // replaced it would be noticed. The later SetInt and EndFrame check that a store that failed
    // to open can still be called.
    fs::create_directories(file / "inside");
    auto store = engine::SqliteStore::Open(file.string());
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Failed);
    EXPECT_NE(store->OpenError().find("is a directory"), std::string::npos);
    store->SetInt("k", 1);
    store->EndFrame();
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
}

TEST(SqliteStore, RowsWithoutAKeyAreSkippedAndBadTextIsRepaired)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    {
        auto store = engine::SqliteStore::Open(file);
        store->SetInt("role_level", 3);
        store->EndFrame();
    }
    // Neither row can be made through the calls used in these tests. The second holds the bytes 41
    // FF 42: an A, a byte that cannot occur in UTF-8, and a B.
    Tamper(file, "INSERT INTO prefs(key, type, value) VALUES(NULL, 3, 'x');"
                 "INSERT INTO prefs(key, type, value) VALUES('role_name', 3, CAST(X'41FF42' AS TEXT));");
    engine::LogCapture capture;
    auto store = engine::SqliteStore::Open(file);
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Opened);
    EXPECT_EQ(store->GetInt("role_level", 0), 3);
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8. The literal is split because a B
    // straight after \xBD would be read as one more hex digit.
    EXPECT_EQ(store->GetString("role_name", ""), "A\xEF\xBF\xBD"
                                                 "B");
    EXPECT_TRUE(capture.Contains("without a key"));
    EXPECT_TRUE(capture.Contains("UTF-8"));
}

TEST(SqliteStore, CorruptFileIsKeptAsideAndANewSaveStarts)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some bytes that happen to be here";
    }
    engine::LogCapture capture;
    auto store = engine::SqliteStore::Open(file);
    EXPECT_TRUE(store->WasRecovered());
    EXPECT_TRUE(fs::exists(file + ".corrupt"));
    EXPECT_TRUE(capture.Contains(".corrupt"));
    store->SetInt("k", 1);
    store->Flush();
    // Closes the store so that the next Open reads the value from the new file.
    store.reset();
    EXPECT_EQ(engine::SqliteStore::Open(file)->GetInt("k", 0), 1);
}

// A writer process commits one frame after another, each frame setting every key to the frame's
// number; it is killed with SIGKILL at an arbitrary moment. The save must open with all keys equal
// (no half frame) and at least the last frame the writer reported as committed.
TEST(SqliteStore, KillNineMidWriteLeavesEveryCommittedFrameIntact)
{
    TempDir dir;
    auto file = (dir.path / "save.db").string();
    int pipefd[2];
    // Carries the frame numbers from writer to test. A write as small as one int goes into a pipe
    // whole, so a kill cannot leave half a number to read.
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(pipefd[0]);
        auto store = engine::SqliteStore::Open(file);
        for (int frame = 1;; ++frame)
        {
            for (int k = 0; k < 50; ++k)
            {
                store->SetInt("key" + std::to_string(k), frame);
                // The letter follows the frame, so text and number can be checked against each
                // other: frame 27 gives 27 % 26 = 1, the letter b.
                store->SetString("text" + std::to_string(k),
                                 std::string(200, static_cast<char>('a' + frame % 26)));
            }
            store->EndFrame();
            // Reported only after EndFrame has returned, so a number in the pipe stands for a
            // frame that must survive the kill.
            if (write(pipefd[1], &frame, sizeof frame) != sizeof frame)
            {
                _exit(1);
            }
        }
    }
    // Without this the test would hold a write end itself, and the draining loop after the kill
    // would wait forever instead of meeting the end of the pipe.
    close(pipefd[1]);
    int committed = 0, frame = 0;
    while (committed < 40 && read(pipefd[0], &frame, sizeof frame) == sizeof frame)
    {
        committed = frame;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Frames reported after our last read also count as committed.
    while (read(pipefd[0], &frame, sizeof frame) == sizeof frame)
    {
        committed = frame;
    }
    close(pipefd[0]);
    // Confirms that the writer died by the signal and did not leave through its own _exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = engine::SqliteStore::Open(file);
    EXPECT_FALSE(store->WasRecovered());
    int seen = store->GetInt("key0", -1);
    // The file may be ahead of the reports, because the kill can fall between a commit and its
    // write to the pipe: 43 reported and 44 in the file is correct, 42 in the file is a lost
    // frame.
    EXPECT_GE(seen, committed);
    for (int k = 0; k < 50; ++k)
    {
        EXPECT_EQ(store->GetInt("key" + std::to_string(k), -1), seen)
            << "frame " << seen << " is torn at key " << k;
        EXPECT_EQ(store->GetString("text" + std::to_string(k), ""),
                  std::string(200, static_cast<char>('a' + seen % 26)));
    }
}

} // namespace
