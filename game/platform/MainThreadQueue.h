#pragma once
// Work handed to the main thread from any other: posted under a lock, run by the main thread when
// it drains the queue once a frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Com::Orvane::Core {

class MainThreadQueue
{
  public:
    void Post(std::function<void()> task);
    // Runs what was posted so far, in order. A task posted while they run waits for the next drain.
    void Drain();
    size_t Pending() const;

  private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace Com::Orvane::Core
