/*
 * Exercises the save lock on real files in a fresh temporary directory. The first test follows one
 * lock through its life: it is taken, refused to a forked child, released, then taken again. The
 * second plants links where the lock file would go and checks that the file behind them keeps its
 * text. A refusal is seen in two ways, the empty result and the wording left in the error string.
 */
#include "engine/storage/SaveLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(SaveLock, OneProcessPerSaveAndTheLockEndsWithTheProcess)
{
    std::string pattern = (fs::temp_directory_path() / "lapmerge-lock-XXXXXX").string();
    fs::path dir = mkdtemp(pattern.data());
    auto save = (dir / "save.db").string();
    std::string error;
    auto lock = engine::SaveLock::Acquire(save, error);
    ASSERT_TRUE(lock) << error;

    // A second copy of the game is another process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::string childError;
        auto second = engine::SaveLock::Acquire(save, childError);
        // The child's parent is the holder, so the refusal has to name the holder's process id as
        // well as give the reason.
        bool refused = !second && childError.find("in use by another copy") != std::string::npos &&
                       childError.find(std::to_string(getppid())) != std::string::npos;
        // The verdict travels as the exit status. _exit skips destructors and exit handlers, so
        // the child neither destroys its inherited copy of lock nor runs the remaining tests.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy was not refused";

    // The holder must let go first; the lock taken next is a temporary and is gone again when its
    // statement ends.
    lock.reset();
    EXPECT_TRUE(engine::SaveLock::Acquire(save, error)) << error;

    fs::create_directories(dir / "dirsave");
    EXPECT_FALSE(engine::SaveLock::Acquire((dir / "dirsave").string(), error));
    EXPECT_NE(error.find("is a directory"), std::string::npos);
    fs::remove_all(dir);
}

// Whatever sits at the lock path that is not the lock's own plain file is refused and left as it was.
TEST(SaveLock, ALinkAtTheLockPathIsRefusedAndItsTargetKept)
{
    std::string pattern = (fs::temp_directory_path() / "lapmerge-lock-XXXXXX").string();
    fs::path dir = mkdtemp(pattern.data());
    auto target = dir / "precious.txt";
    std::ofstream(target) << "the player's own file\n";
    auto read = [&] {
        std::ifstream in(target);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    struct Case
    {
        const char* name;
        void (*make)(const fs::path& target, const fs::path& lock);
    };
    const Case cases[] = {
        {"symbolic link", [](const fs::path& t, const fs::path& l) { fs::create_symlink(t, l); }},
        {"hard link", [](const fs::path& t, const fs::path& l) { fs::create_hard_link(t, l); }},
    };
    for (const auto& c : cases)
    {
        auto save = dir / (std::string(c.name) + ".db");
        c.make(target, save.string() + ".lock");
        std::string error;
        EXPECT_FALSE(engine::SaveLock::Acquire(save.string(), error)) << c.name;
        EXPECT_NE(error.find("lock file"), std::string::npos) << c.name << ": " << error;
        // Comparing the text catches a lock that was refused only after something had been written
        // through the link.
        EXPECT_EQ(read(), "the player's own file\n") << c.name;
    }
    fs::remove_all(dir);
}

} // namespace
