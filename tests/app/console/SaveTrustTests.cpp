// Runs that end without their save on leave (a crash, a kill) and clocks set back: nothing played
// online is paid again as offline, and nothing already rewarded is rewarded again.
#include "engine/core/World.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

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
        Play(run, "set IsFristGuideOver 1\nadvance 5\nquit\n");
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

} // namespace
