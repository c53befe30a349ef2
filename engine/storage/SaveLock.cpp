/*
 * Takes an flock on a ".lock" file beside the save and hands it out as an object whose destructor
 * lets it go. The winner writes its process id into the file, and a refused copy reads it to name
 * the holder.
 */
#include "engine/storage/SaveLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<SaveLock> SaveLock::Acquire(const std::string& savePath, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(savePath, ec))
    {
        error = "the save path " + savePath + " is a directory, not a save file";
        return nullptr;
    }
    auto dir = fs::path(savePath).parent_path();
    if (!dir.empty())
    {
        // A failure here is not checked, because open below then fails and reports it.
        fs::create_directories(dir, ec);
    }
    std::string lockPath = savePath + ".lock";
    // No O_TRUNC, which would wipe the holder's id before the lock is tried. O_CLOEXEC keeps
    // programs started by exec from inheriting the descriptor and holding the lock on.
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        error = "cannot make the lock file " + lockPath + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved at once, since pread and close may change errno.
        int why = errno;
        char pid[32] = {};
        ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
        close(fd);
        if (why == EWOULDBLOCK)
        {
            std::string holder = n > 0 ? std::string(pid, static_cast<size_t>(n)) : std::string();
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
            {
                holder.pop_back();
            }
            error = "the save " + savePath + " is in use by another copy of the game" +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; close that copy first";
        }
        else
        {
            error = "cannot lock " + lockPath + ": " + std::strerror(why);
        }
        return nullptr;
    }
    // The holder's process id, for the message a second copy prints.
    std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first: "99\n" written over "12345\n" would leave "45\n" behind it.
    if (ftruncate(fd, 0) == 0)
    {
        [[maybe_unused]] ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<SaveLock>(new SaveLock(fd));
}

SaveLock::~SaveLock()
{
    // Closing the descriptor releases the lock; the lock file itself stays on disk.
    close(m_fd);
}

} // namespace engine
