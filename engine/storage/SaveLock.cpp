#include "engine/storage/SaveLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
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
        fs::create_directories(dir, ec);
    }
    std::string lockPath = savePath + ".lock";
    // Never through a link, and never truncated on open: whatever sits at the lock path that is not
    // our own plain file is refused, not written over. O_NONBLOCK keeps a FIFO there from stalling.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    bool writable = true;
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    {
        // A folder the player made read-only: a lock file already there still locks when read-only.
        int why = errno;
        writable = false;
        fd = open(lockPath.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno == ENOENT && access(savePath.c_str(), W_OK) != 0)
        {
            // Nothing can be written beside this save by anyone who may not write the save itself, so
            // a second copy could not spoil it: it is played without a lock, and never saved.
            return std::unique_ptr<SaveLock>(new SaveLock(-1));
        }
        if (fd < 0)
        {
            errno = why;
        }
    }
    if (fd < 0)
    {
        error = errno == ELOOP
                    ? "the lock file " + lockPath + " is a symbolic link; remove it and start again"
                    : "cannot make the lock file " + lockPath + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat st
    {
    };
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
    {
        close(fd);
        error = "the lock file " + lockPath +
                " is not a plain file of its own (a link or a device); remove it " + "and start again";
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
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
    // The holder's process id, for the message a second copy prints; written only once the lock is
    // ours, into the plain file checked above.
    std::string pid = std::to_string(getpid()) + "\n";
    if (writable && ftruncate(fd, 0) == 0)
    {
        [[maybe_unused]] ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<SaveLock>(new SaveLock(fd));
}

SaveLock::~SaveLock()
{
    if (m_fd >= 0)
    {
        close(m_fd);
    }
}

} // namespace engine
