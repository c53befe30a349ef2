#pragma once
// The world's routine scheduler.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {

class Component;

class Routines
{
  public:
    Routines() = default;
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    RoutineHandle Start(Component* host, Routine routine, std::string name);
    void Stop(const RoutineHandle& handle);
    void Stop(const Component* host, const std::string& name);
    void StopAll(const Component* host);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t Count() const;

    // Game time at which the first waiting routine resumes: `now` when one waits for a frame or a
    // condition, infinity when none runs. A fast-forward takes no step past it.
    double NextWake(double now) const;

    // Resumes every routine whose wait is over.
    void Resume();

  private:
    struct Entry
    {
        int id;
        Ref<Component> host;
        const Component* hostKey;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };
    void Destroy(Entry& e);
    void Compact();

    std::vector<Entry> m_entries;
    int m_nextId = 1;
    int m_running = 0; // id of the routine being resumed, which cannot be destroyed from inside
    bool m_resuming = false;
};

} // namespace engine
