/*
 * Keeps a flat list of delayed calls and runs the ones that have come due each time it is handed
 * the current game time. Adding computes a due time from the stored clock, and cancelling only
 * marks an entry. Marked entries are erased in one place, at the end of the run pass, so an action
 * may add or cancel timers while the list is being walked.
 */
#include "engine/routine/Timers.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine {

int Timers::Add(const Object* owner, std::function<void()> action, float delay, float interval)
{
    // The delay counts from the time last given to Run or SetNow; a negative delay counts as zero.
    Timer t{m_nextId++,        owner ? owner->Token() : std::weak_ptr<Object*>{},
            owner != nullptr,  owner,
            std::move(action), m_now + std::max(0.0f, delay),
            interval};
    m_timers.push_back(std::move(t));
    return m_timers.back().id;
}

int Timers::Invoke(const Object* owner, std::function<void()> action, float delay)
{
    return Add(owner, std::move(action), delay, -1.0f);
}

int Timers::InvokeRepeating(const Object* owner, std::function<void()> action, float delay, float interval)
{
    // A repeating timer with no period would run every frame; the engines we mirror refuse it too.
    return Add(owner, std::move(action), delay, std::max(interval, 1e-4f));
}

void Timers::Cancel(int id)
{
    for (auto& t : m_timers)
    {
        if (t.id == id)
        {
            t.cancelled = true;
        }
    }
}

void Timers::CancelAll(const Object* owner)
{
    // Matches by address without looking at the owner itself; null selects the timers that were
    // added without an owner.
    for (auto& t : m_timers)
    {
        if (t.ownerKey == owner)
        {
            t.cancelled = true;
        }
    }
}

bool Timers::IsPending(int id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [id](const Timer& t) { return t.id == id && !t.cancelled; });
}

double Timers::NextDue() const
{
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : m_timers)
    {
        if (!t.cancelled)
        {
            next = std::min(next, t.due);
        }
    }
    return next;
}

void Timers::Run(double now)
{
    m_now = now;
    // An action may call back into here. The nested call only moves the clock, because erasing
    // entries would shift the indices of the outer pass.
    if (m_running)
    {
        return;
    }
    m_running = true;
    // Counted once, so timers appended by actions lie past the end of this pass.
    size_t count = m_timers.size();
    for (size_t i = 0; i < count && i < m_timers.size(); ++i)
    {
        if (m_timers[i].cancelled)
        {
            continue;
        }
        if (m_timers[i].hasOwner)
        {
            auto alive = m_timers[i].owner.lock();
            if (!alive || !*alive)
            {
                m_timers[i].cancelled = true;
                continue;
            }
        }
        if (m_timers[i].due > now + 1e-9)
        {
            continue;
        }
        // The action may add timers (reallocating the list): copy what we need first.
        auto action = m_timers[i].action;
        int id = m_timers[i].id;
        if (m_timers[i].interval < 0)
        {
            // Marked before the action runs, so inside it IsPending is already false for this id.
            m_timers[i].cancelled = true;
        }
        else
        {
            m_timers[i].due += m_timers[i].interval;
            // With due 1.0, interval 0.5 and now 3.0, the next time 1.5 has already passed, so it
            // becomes 3.5.
            if (m_timers[i].due <= now)
            {
                // Fell behind (a long frame): keep the period but do not run a burst of calls.
                m_timers[i].due = now + m_timers[i].interval;
            }
        }
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            Log::Errorf("ENGINE: timer {} threw: {}", id, e.what());
        }
    }
    m_timers.erase(
        std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.cancelled; }),
        m_timers.end());
    m_running = false;
}

} // namespace engine
