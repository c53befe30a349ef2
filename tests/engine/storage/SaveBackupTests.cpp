/*
 * Tests how saves are backed up, restored and carried as text. The backup tests write coins values
 * that tell moments apart, then open a backup or the save again and read which moment it holds.
 * Damage is made by overwriting whole files, and a half-made snapshot comes from a forked child
 * that is killed. The transfer tests need no file: they export a MemoryStore and import the text
 * again, whole or altered.
 */
#include "engine/storage/SaveTransfer.h"
#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Declare it before the stores of a test: locals are destroyed in reverse order, so a store closes
// its file before the directory is removed.
struct TempDir
{
    fs::path path;
    TempDir()
    {
        // mkdtemp writes the chosen name over the X's, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "lapmerge-backup-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string Save() const { return (path / "save.db").string(); }
};

void Scribble(const std::string& file)
{
    // Truncating drops the whole old database, so no readable row is left in the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "this is not a database, just some bytes that happen to be here";
}

// A backup opened on its own, as a restore would.
int ReadCoins(const std::string& file)
{
    auto store = engine::SqliteStore::Open(file);
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Opened) << file;
    return store->GetInt("coins", -1);
}

// Numbers go on rising while old backups are dropped: after seven, 7 to 3 remain, newest first,
// and backup n holds n * 100 coins.
TEST(SaveBackup, NewestFiveAreKeptAndEachHoldsItsMoment)
{
    TempDir dir;
    auto store = engine::SqliteStore::Open(dir.Save());
    for (int n = 1; n <= 7; ++n)
    {
        store->SetInt("coins", n * 100);
        ASSERT_TRUE(store->BackupNow());
    }
    auto backups = engine::SqliteStore::Backups(dir.Save());
    ASSERT_EQ(backups.size(), 5u);
    EXPECT_EQ(fs::path(backups.front()).filename(), "save.db.backup.7");
    EXPECT_EQ(fs::path(backups.back()).filename(), "save.db.backup.3");
    store.reset();
    EXPECT_EQ(ReadCoins(backups.front()), 700);
    EXPECT_EQ(ReadCoins(backups.back()), 300);
}

// A snapshot taken a page a frame while play goes on writing: every frame still commits, and the
// finished backup is a whole save.
TEST(SaveBackup, SnapshotOverManyFramesDoesNotHoldUpCommits)
{
    TempDir dir;
    auto store = engine::SqliteStore::Open(dir.Save());
    // 300 texts of 300 bytes are 90,000 bytes, at least 22 pages of 4096. At one page a frame the
    // copy cannot be over within a few frames.
    for (int k = 0; k < 300; ++k)
    {
        store->SetString("text" + std::to_string(k), std::string(300, 'x'));
    }
    store->EndFrame();
    store->SetBackupPagesPerFrame(1);
    ASSERT_TRUE(store->StartBackup());
    EXPECT_FALSE(store->StartBackup()) << "one snapshot at a time";
    int frames = 0;
    // The limit of 1000 frames turns a snapshot that never ends into a failed check below instead
    // of a hang.
    while (store->IsBackingUp() && frames < 1000)
    {
        store->SetInt("coins", ++frames);
        store->EndFrame();
        EXPECT_EQ(store->PendingChanges(), 0u);
    }
    EXPECT_GT(frames, 3) << "the snapshot is spread over frames";
    ASSERT_FALSE(store->IsBackingUp());
    auto backups = engine::SqliteStore::Backups(dir.Save());
    ASSERT_EQ(backups.size(), 1u);
    store.reset();
    auto copy = engine::SqliteStore::Open(backups.front());
    EXPECT_EQ(copy->GetString("text299", ""), std::string(300, 'x'));
    // No coins were set before StartBackup, so a value above 0 shows that the copy holds a commit
    // made while it was running.
    EXPECT_GT(copy->GetInt("coins", 0), 0);
}

// The save ends at 300 coins, backup 2 holds 200 and backup 1 holds 100. With the save and backup
// 2 overwritten, 100 is the newest state that can be read.
TEST(SaveBackup, DamagedSaveGoesOnFromNewestBackupThatOpens)
{
    TempDir dir;
    {
        auto store = engine::SqliteStore::Open(dir.Save());
        store->SetInt("coins", 100);
        ASSERT_TRUE(store->BackupNow());
        store->SetInt("coins", 200);
        ASSERT_TRUE(store->BackupNow());
        store->SetInt("coins", 300);
    }
    Scribble(dir.Save() + ".backup.2");
    Scribble(dir.Save());
    auto store = engine::SqliteStore::Open(dir.Save());
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Restored);
    EXPECT_EQ(store->GetInt("coins", 0), 100) << "the damaged newer backup is passed over";
    EXPECT_EQ(fs::path(store->RestoredFrom()).filename(), "save.db.backup.1");
    EXPECT_NE(store->OpeningNotice().find("the game goes on from the backup of "), std::string::npos)
        << store->OpeningNotice();
    EXPECT_TRUE(fs::exists(dir.Save() + ".corrupt"));
    store.reset();
    // ReadCoins also expects Opened, so this second opening must find a healthy save and not
    // restore again.
    EXPECT_EQ(ReadCoins(dir.Save()), 100) << "the restored game is the save from now on";
}

// With the single backup damaged too, the result is Recovered rather than Restored, and the new
// save is empty.
TEST(SaveBackup, DamagedSaveWithoutABackupThatOpensStartsAsBefore)
{
    TempDir dir;
    Scribble(dir.Save() + ".backup.1");
    Scribble(dir.Save());
    auto store = engine::SqliteStore::Open(dir.Save());
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Recovered);
    EXPECT_FALSE(store->HasKey("coins"));
}

// The writer is killed while a snapshot is half copied: the save opens whole and the older backups
// stay readable; the half copy is never taken for a backup.
TEST(SaveBackup, KillNineMidBackupLeavesSaveAndOlderBackupsReadable)
{
    // The first store is closed before the fork, because an open SQLite connection must not be
    // carried into a child process.
    TempDir dir;
    {
        auto store = engine::SqliteStore::Open(dir.Save());
        for (int k = 0; k < 400; ++k)
        {
            store->SetString("text" + std::to_string(k), std::string(300, 'y'));
        }
        store->SetInt("coins", 1);
        ASSERT_TRUE(store->BackupNow());
        store->SetInt("coins", 2);
        ASSERT_TRUE(store->BackupNow());
    }
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(pipefd[0]);
        auto store = engine::SqliteStore::Open(dir.Save());
        store->SetBackupPagesPerFrame(1);
        if (!store->StartBackup())
        {
            // _exit skips destructors, so the child does not remove the directory that the parent
            // still uses.
            _exit(1);
        }
        // Frames 3 to 9 give the snapshot seven steps of one page, while the texts alone fill
        // about 30 pages of 4096 bytes. The last committed coins value is 9.
        for (int frame = 3; frame < 10; ++frame)
        {
            store->SetInt("coins", frame);
            store->EndFrame();
        }
        // Every frame so far committed, the snapshot still half copied: the kill comes now.
        int ready = store->IsBackingUp() ? 1 : 0;
        if (write(pipefd[1], &ready, sizeof ready) != sizeof ready)
        {
            _exit(1);
        }
        for (;;)
        {
            pause();
        }
    }
    // Once the parent's write end is closed, a child that exits early makes the read return 0
    // instead of waiting forever.
    close(pipefd[1]);
    int ready = 0;
    ASSERT_EQ(read(pipefd[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child and its file locks are gone before the save is opened here.
    waitpid(child, &status, 0);
    close(pipefd[0]);
    ASSERT_EQ(ready, 1) << "the snapshot was over before the kill";
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_TRUE(fs::exists(dir.Save() + ".backup.3.part")) << "killed mid-snapshot";
    auto backups = engine::SqliteStore::Backups(dir.Save());
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(ReadCoins(backups[0]), 2);
    EXPECT_EQ(ReadCoins(backups[1]), 1);
    auto store = engine::SqliteStore::Open(dir.Save());
    EXPECT_EQ(store->HowOpened(), engine::SqliteStore::Opening::Opened);
    EXPECT_EQ(store->GetInt("coins", 0), 9);
    EXPECT_EQ(store->GetString("text399", ""), std::string(300, 'y'));
    // The next snapshot takes the unfinished one's place.
    ASSERT_TRUE(store->BackupNow());
    EXPECT_FALSE(fs::exists(dir.Save() + ".backup.3.part"));
    EXPECT_EQ(engine::SqliteStore::Backups(dir.Save()).size(), 3u);
}

TEST(SaveTransfer, ExportedTextReadsBackEveryValue)
{
    engine::MemoryStore store;
    store.SetInt("level", 12);
    store.SetFloat("speed", 1.25f);
    // The text starts like a number and holds a tab, quotes and a non-ASCII character, so it must
    // come back as the same string, neither converted nor cut.
    store.SetString("gold", "1.5e300\ttab \"quoted\" 金");
    std::string error;
    auto rows = engine::SaveTransfer::Import(engine::SaveTransfer::Export(store, 3), 3, error);
    ASSERT_TRUE(rows) << error;
    EXPECT_EQ(*rows, store.Values());
}

TEST(SaveTransfer, DamagedForeignOrNewerTextIsRefused)
{
    engine::MemoryStore store;
    store.SetInt("level", 12);
    std::string good = engine::SaveTransfer::Export(store, 3);
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // The searched text must occur in the export: find would otherwise give npos, and replace
        // would throw.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case
    {
        std::string text;
        std::string says;
    };
    // Each text is paired with words its refusal must contain. The altered format and game numbers
    // keep the old checksum, yet the message must still name the number as the reason.
    std::vector<Case> cases = {
        {replace("12", "13"), "checksum"},
        {good.substr(0, good.size() - 5), "checksum"},
        {replace("format 1", "format 2"), "format 2"},
        {replace("game 3", "game 4"), "newer version"},
        {replace("LapMerge save", "Some save"), "not an exported LapMerge save"},
        {"", "not an exported LapMerge save"},
        {replace("checksum", "chksum"), "header"},
    };
    for (const auto& c : cases)
    {
        std::string error;
        EXPECT_FALSE(engine::SaveTransfer::Import(c.text, 3, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(engine::SaveTransfer::Import(good, 4, error)) << "an older game's save is read";
}

} // namespace
