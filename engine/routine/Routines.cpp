/*
 * Drives routines on game time. A wait object writes its condition into the promise of the routine
 * that awaits it; Tick later checks the condition and resumes the coroutine. Routines owns what
 * has been started: Start runs the first step, and each call of Resume ticks the listed entries.
 * The shared m_running and m_resuming tell Destroy and Compact when freeing a coroutine or erasing
 * an entry has to be put off. Ticking needs a current World.
 */
#include "engine/routine/Routines.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace engine {

// The exception ends here: the coroutine goes on to its final suspend point, Tick reports it as
// finished, and an awaiting outer routine continues as after a normal end.
void Routine::promise_type::unhandled_exception()
{
    failed = true;
    try
    {
        std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& e)
    {
        Log::Errorf("ENGINE: routine threw: {}", e.what());
    }
    catch (...)
    {
        Log::Error("ENGINE: routine threw an unknown exception");
    }
}

bool Routine::await_suspend(Handle parent)
{
    Handle child = Release();
    child.resume();
    if (child.done())
    {
        child.destroy();
        return false; // the nested routine ended at once: go on without suspending
    }
    // The outer promise now owns the child, so destroying the outer routine destroys the child
    // with it.
    parent.promise().child = child;
    return true;
}

// The coroutine must be suspended and not yet finished. After true the caller has to destroy it.
bool Routine::Tick(Handle h)
{
    auto& p = h.promise();
    if (p.child)
    {
        if (!Tick(p.child))
        {
            return false;
        }
        // The outer routine resumes in this same tick. Clearing the handle keeps the promise
        // destructor from destroying the child twice.
        p.child.destroy();
        p.child = {};
    }
    else
    {
        const auto& time = World::Current().GetTime();
        auto& w = p.wait;
        switch (w.kind)
        {
        case RoutineWait::Kind::Seconds:
            // Wait(0.5) at time 10.0 stores 10.5: a tick at 10.4 leaves it suspended, one at 10.5
            // resumes it.
            if (time.time < w.untilTime)
            {
                return false;
            }
            break;
        case RoutineWait::Kind::Frame:
            // NextFrame() awaited in frame 7 stores 7, so another tick in frame 7 does nothing and
            // one in frame 8 resumes.
            if (time.frameCount <= w.afterFrame)
            {
                return false;
            }
            break;
        case RoutineWait::Kind::Until:
            if (w.predicate && !w.predicate())
            {
                return false;
            }
            break;
        case RoutineWait::Kind::None:
            break;
        }
    }
    // Cleared before resuming, because the coroutine writes its next wait into the same field
    // while it runs.
    p.wait = {};
    h.resume();
    return h.done();
}

void WaitSeconds::await_suspend(Routine::Handle h) const
{
    const auto& time = World::Current().GetTime();
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Seconds;
    w.untilTime = time.time + seconds;
    // Even a zero wait resumes no earlier than the next frame.
    w.afterFrame = time.frameCount;
    if (seconds <= 0)
    {
        w.kind = RoutineWait::Kind::Frame;
    }
}

void WaitNextFrame::await_suspend(Routine::Handle h) const
{
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Frame;
    w.afterFrame = World::Current().GetTime().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const
{
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = predicate;
}

Routines::~Routines()
{
    for (auto& e : m_entries)
    {
        if (e.handle)
        {
            e.handle.destroy();
        }
    }
}

RoutineHandle Routines::Start(Component* host, Routine routine, std::string name)
{
    if (!routine.IsValid())
    {
        return {};
    }
    Entry e{m_nextId++, Ref<Component>(host), host, std::move(name), routine.Release()};
    int id = e.id;
    // The first step runs at once, as a started routine does.
    int outer = m_running;
    // Start can be called from inside a running routine: while 3 starts 4, m_running is 4, and
    // afterwards 3 again.
    m_running = id;
    bool done = Routine::Tick(e.handle);
    m_running = outer;
    if (done)
    {
        e.handle.destroy();
        return RoutineHandle{id};
    }
    m_entries.push_back(std::move(e));
    return RoutineHandle{id};
}

void Routines::Destroy(Entry& e)
{
    if (e.id == m_running)
    {
        e.stopped = true; // destroyed once it has suspended
        return;
    }
    if (e.handle)
    {
        e.handle.destroy();
        e.handle = {};
    }
    e.stopped = true;
}

void Routines::Stop(const RoutineHandle& handle)
{
    for (auto& e : m_entries)
    {
        if (e.id == handle.id)
        {
            Destroy(e);
        }
    }
    Compact();
}

void Routines::Stop(const Component* host, const std::string& name)
{
    for (auto& e : m_entries)
    {
        // Unnamed routines never match, even for an empty name; they are stopped by handle or by
        // StopAll.
        if (e.hostKey == host && e.name == name && !name.empty())
        {
            Destroy(e);
        }
    }
    Compact();
}

void Routines::StopAll(const Component* host)
{
    for (auto& e : m_entries)
    {
        if (e.hostKey == host)
        {
            Destroy(e);
        }
    }
    Compact();
}

bool Routines::IsRunning(const RoutineHandle& handle) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

size_t Routines::Count() const
{
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void Routines::Compact()
{
    // Resume walks the list by index, so nothing may be erased under it; it compacts at its end.
    if (m_resuming)
    {
        return;
    }
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [this](Entry& e) {
                                       if (e.stopped && e.id != m_running)
                                       {
                                           if (e.handle)
                                           {
                                               e.handle.destroy();
                                           }
                                           return true;
                                       }
                                       return false;
                                   }),
                    m_entries.end());
}

double Routines::NextWake(double now) const
{
    double next = std::numeric_limits<double>::infinity();
    for (const auto& e : m_entries)
    {
        if (e.stopped || !e.handle)
        {
            continue;
        }
        // The innermost nested routine is the one that waits.
        Routine::Handle h = e.handle;
        while (h.promise().child)
        {
            h = h.promise().child;
        }
        const auto& w = h.promise().wait;
        // Frame and predicate waits need a look every frame, so they count as due now. With now 10
        // and waits until 12.5 and 11 the result is 11; an added Until wait makes it 10. With no
        // routines it stays infinity.
        next = std::min(next, w.kind == RoutineWait::Kind::Seconds ? w.untilTime : now);
    }
    return next;
}

void Routines::Resume()
{
    m_resuming = true;
    // Routines started while resuming wait for the next frame; entries may grow, so index.
    size_t count = m_entries.size();
    for (size_t i = 0; i < count && i < m_entries.size(); ++i)
    {
        if (m_entries[i].stopped)
        {
            continue;
        }
        Component* host = m_entries[i].host.Get();
        // A routine whose host is gone or inactive is ended, not paused; activating the host again
        // does not continue it.
        if (!host || !host->GetGameObject().ActiveInHierarchy())
        {
            Destroy(m_entries[i]);
            continue;
        }
        // Copied first, since the step may start routines and the growing vector can then move its
        // entries.
        int id = m_entries[i].id;
        Routine::Handle h = m_entries[i].handle;
        m_running = id;
        bool done = Routine::Tick(h);
        m_running = 0;
        // Entries may have moved: find it again by id.
        for (auto& e : m_entries)
        {
            if (e.id == id)
            {
                if (done || e.stopped)
                {
                    if (e.handle)
                    {
                        e.handle.destroy();
                        e.handle = {};
                    }
                    e.stopped = true;
                }
                break;
            }
        }
    }
    // Has to be cleared first, or Compact would return without erasing.
    m_resuming = false;
    Compact();
}

} // namespace engine
