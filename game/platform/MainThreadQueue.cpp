#include "game/platform/MainThreadQueue.h"

namespace Com::Orvane::Core {

void MainThreadQueue::Post(std::function<void()> task)
{
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> tasks;
    {
        // Run outside the lock: a task may post again, and the poster must never wait on game code.
        std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks)
    {
        if (task)
        {
            task();
        }
    }
}

size_t MainThreadQueue::Pending() const
{
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

} // namespace Com::Orvane::Core
