#pragma once
// One copy of the game per save: an exclusive lock on the file beside the save, held for the life
// of the process (the kernel drops it when the process ends, however it ends).
#include <memory>
#include <string>

namespace engine {

class SaveLock
{
  public:
    // Takes the lock of the save at savePath. Null, with error set to what the player must be told,
    // when another process holds it or the lock file cannot be made.
    static std::unique_ptr<SaveLock> Acquire(const std::string& savePath, std::string& error);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

  private:
    explicit SaveLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace engine
