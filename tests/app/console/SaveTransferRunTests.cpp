/*
 * Checks save export and import end to end on real files. Each test works in its own temporary
 * folder, seeds SQLite saves with known coin counts, runs ExportSave or ImportSave, and judges the
 * result by the returned status, the coins read back and the backups listed. Refused transfers
 * must also leave the files as they were.
 */
#include "app/console/SaveTransferRun.h"
#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct SaveDir
{
    fs::path path;
    SaveDir()
    {
        std::string pattern = (fs::temp_directory_path() / "lapmerge-transfer-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a
        // writable string and not a literal.
        path = mkdtemp(pattern.data());
    }
    ~SaveDir()
    {
        // With an error code remove_all reports a failed removal instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string File(const char* name) const { return (path / name).string(); }
};

void WriteCoins(const std::string& save, int coins)
{
    auto store = engine::SqliteStore::Open(save);
    store->DeleteAll();
    store->SetInt("coins", coins);
}

int Coins(const std::string& save)
{
    // The fallback of -1 tells a save without coins from the 111 and 222 the tests write.
    return engine::SqliteStore::Open(save)->GetInt("coins", -1);
}

TEST(SaveTransferRun, ImportReplacesTheSaveAfterBackingItUp)
{
    SaveDir dir;
    WriteCoins(dir.File("a.db"), 111);
    WriteCoins(dir.File("b.db"), 222);
    ASSERT_EQ(lapmerge::ExportSave(dir.File("a.db"), dir.File("a.txt")), 0);
    ASSERT_EQ(lapmerge::ImportSave(dir.File("b.db"), dir.File("a.txt")), 0);
    EXPECT_EQ(Coins(dir.File("b.db")), 111);
    auto backups = engine::SqliteStore::Backups(dir.File("b.db"));
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(Coins(backups.front()), 222) << "the replaced save is kept";
}

TEST(SaveTransferRun, DamagedImportChangesNothing)
{
    SaveDir dir;
    WriteCoins(dir.File("a.db"), 111);
    WriteCoins(dir.File("b.db"), 222);
    ASSERT_EQ(lapmerge::ExportSave(dir.File("a.db"), dir.File("a.txt")), 0);
    std::string text;
    {
        // The inner scope closes the reader before the same file is truncated and rewritten.
        std::ifstream in(dir.File("a.txt"));
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    // Digits replace digits, so the length stays the same and the size cannot give the damage
    // away. If "111" were not in the export, replace would throw and the test would fail.
    text.replace(text.find("111"), 3, "999");
    // The temporary stream is closed at the end of this statement, so the import reads the
    // complete text.
    std::ofstream(dir.File("a.txt"), std::ios::trunc) << text;
    EXPECT_NE(lapmerge::ImportSave(dir.File("b.db"), dir.File("a.txt")), 0);
    EXPECT_NE(lapmerge::ImportSave(dir.File("b.db"), dir.File("missing.txt")), 0);
    EXPECT_EQ(Coins(dir.File("b.db")), 222);
    EXPECT_TRUE(engine::SqliteStore::Backups(dir.File("b.db")).empty()) << "no backup for a refused import";
}

// A folder, an endless device and a file far larger than any export: each refused with status 6,
// promptly, and the save as it was.
TEST(SaveTransferRun, ImportOfWhatIsNoExportIsRefusedWithinALimit)
{
    SaveDir dir;
    WriteCoins(dir.File("b.db"), 222);
    fs::create_directories(dir.File("folder"));
    {
        std::ofstream big(dir.File("big.txt"), std::ios::binary);
        big << "LapMerge save\n";
        std::string block(1 << 20, 'x');
        // 17 blocks of 1 MiB after the 14-byte first line make 17,825,806 bytes.
        for (int i = 0; i < 17; ++i)
        {
            big << block;
        }
    }
    // /dev/zero never reaches an end, so an import that read until end of file would not return.
    for (const std::string& file : {dir.File("folder"), std::string("/dev/zero"), dir.File("big.txt")})
    {
        EXPECT_EQ(lapmerge::ImportSave(dir.File("b.db"), file), 6) << file;
    }
    EXPECT_EQ(Coins(dir.File("b.db")), 222);
    EXPECT_TRUE(engine::SqliteStore::Backups(dir.File("b.db")).empty());
}

TEST(SaveTransferRun, ExportOfNoSaveIsRefused)
{
    SaveDir dir;
    EXPECT_NE(lapmerge::ExportSave(dir.File("none.db"), dir.File("out.txt")), 0);
    // SQLite creates a missing database when opened with its defaults, so a refused export could
    // still leave an empty save behind.
    EXPECT_FALSE(fs::exists(dir.File("none.db")));
    EXPECT_FALSE(fs::exists(dir.File("out.txt")));
}

} // namespace
