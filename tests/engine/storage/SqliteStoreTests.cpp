#include "engine/core/Log.h"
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
                store->SetString("text" + std::to_string(k),
                                 std::string(200, static_cast<char>('a' + frame % 26)));
            }
            store->EndFrame();
            if (write(pipefd[1], &frame, sizeof frame) != sizeof frame)
            {
                _exit(1);
            }
        }
    }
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
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = engine::SqliteStore::Open(file);
    EXPECT_FALSE(store->WasRecovered());
    int seen = store->GetInt("key0", -1);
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
