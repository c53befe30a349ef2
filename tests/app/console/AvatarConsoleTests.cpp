// The player's avatar chosen on the profile: shown on the main page at once, kept in the save, and a
// tampered saved choice brought back to one of the drawn avatars.
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <unistd.h>

namespace {

using consoletest::Play;

// A scratch directory named after the process id, so test processes running side by side do not
// share saves. It is made on construction and removed with all its contents on destruction.
struct SaveDir
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lapmerge-avatar-" + std::to_string(getpid()));
    SaveDir() { std::filesystem::create_directories(path); }
    ~SaveDir()
    {
        // With an error code remove_all does not throw on a file it cannot remove, which matters
        // in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Each run gets the same start and differs only in its save path, so runs given one path see what
// the run before them kept.
lapmerge::RunOptions Options(const std::filesystem::path& save)
{
    lapmerge::RunOptions o = consoletest::FixedStart(4);
    o.savePath = save.string();
    return o;
}

// One command gives one answer, hence at(0). A button without a sprite yields an empty string, so
// the comparison in the test fails with a readable message.
std::string MainPortrait(lapmerge::GameRun& run)
{
    auto a = Play(run, "inspect view:MainPageView\n");
    return a.at(0)["fields"]["m_RoleButton"].value("sprite", "");
}

TEST(AvatarConsole, TheProfileChoiceShowsEverywhereAndIsKept)
{
    SaveDir dir;
    auto file = dir.path / "save.db";
    {
        // The inner block destroys this run before the next one opens the same file, so the second
        // run reads the avatar from the save and not from memory.
        lapmerge::GameRun run(Options(file));
        Play(run, "advance 1\n");
        EXPECT_EQ(MainPortrait(run), "Images/Avatar/Avatar_0") << "a new player shows the first avatar";
        // Answers are numbered by command from 0: the three inspections are 2, 5 and 8, the tap on
        // the choice is 6 and the state is 9. Adding a command shifts every index after it.
        auto a = Play(run, "click main:role\nadvance 0.5\ninspect view:InfomationPageView\n"
                           "click view:InfomationPageView/avatarButton\nadvance 0.1\n"
                           "inspect view:InfomationPageView\nclick view:InfomationPageView/avatarChoices/5\n"
                           "advance 0.1\ninspect view:InfomationPageView\nstate\n");
        ASSERT_EQ(a.size(), 10u);
        const auto& closed = a[2]["fields"];
        EXPECT_EQ(closed["playerImage"]["sprite"], "Images/Avatar/Avatar_0");
        EXPECT_EQ(closed["avatarChoices/0"]["active"], false)
            << "the choice is shut until the picture is tapped";
        const auto& open = a[5]["fields"];
        EXPECT_EQ(open["avatarChoices/7"]["active"], true) << open.dump();
        EXPECT_EQ(open["equipItem_1"]["active"], false) << "the rows under the open choice are put away";
        EXPECT_TRUE(a[6]["ok"]) << a[6].dump();
        const auto& chosen = a[8]["fields"];
        EXPECT_EQ(chosen["avatarChoices/5"]["active"], false) << "closed once chosen";
        EXPECT_EQ(chosen["playerImage"]["sprite"], "Images/Avatar/Avatar_5");
        EXPECT_EQ(chosen["equipItem_1"]["active"], true);
        // Checks the player's stored value as well as the picture drawn from it.
        EXPECT_EQ(a[9]["player"]["RoleAvatar"], 5);
        Play(run, "back\nadvance 0.5\n");
        EXPECT_EQ(MainPortrait(run), "Images/Avatar/Avatar_5") << "the main page follows the choice";
        Play(run, "quit\n");
    }
    {
        lapmerge::GameRun run(Options(file));
        Play(run, "advance 1\n");
        EXPECT_EQ(MainPortrait(run), "Images/Avatar/Avatar_5") << "kept in the save";
        // The pictures run from 0 to 7, so 8 is the first number past the end.
        EXPECT_EQ(Play(run, "set RoleAvatar 8\n").at(0)["ok"], false) << "only the drawn avatars";
        Play(run, "quit\n");
    }
    // Written without a checksum, as an older or hand-made save holds it.
    sqlite3* db = nullptr;
    // Goes round the game and writes the save directly, which is the way to store a number that
    // the set command refuses. No run has the file open at this point.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "REPLACE INTO prefs(key, type, value) VALUES('role_avatar', 1, 99);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Has to exist before the run, since the bad value is found and logged while the run starts or
    // advances.
    engine::LogCapture capture;
    lapmerge::GameRun run(Options(file));
    Play(run, "advance 1\n");
    // 99 comes back as 7, the highest avatar, and not as the new player's 0.
    EXPECT_EQ(MainPortrait(run), "Images/Avatar/Avatar_7");
    EXPECT_TRUE(capture.Contains("role_avatar")) << "the reset is logged";
}

} // namespace
