#pragma once
// One-shot and repeating invocations on game time, owned by an object: when the owner is destroyed
// its timers are dropped. A timer added during the timer phase first runs in a later frame.
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {

class Timers
{
  public:
    int Invoke(const Object* owner, std::function<void()> action, float delay);
    int InvokeRepeating(const Object* owner, std::function<void()> action, float delay, float interval);
    void Cancel(int id);
    void CancelAll(const Object* owner);
    bool IsPending(int id) const;
    size_t Count() const { return m_timers.size(); }

    // Game time of the earliest timer still to run (infinity when none): a fast-forward takes no
    // step past it.
    double NextDue() const;

    // Runs every timer that is due at game time `now`, each at most once per call.
    void Run(double now);
    void SetNow(double now) { m_now = now; }

  private:
    struct Timer
    {
        int id;
        std::weak_ptr<Object*> owner;
        bool hasOwner;
        const Object* ownerKey;
        std::function<void()> action;
        double due;
        double interval; // < 0: one-shot
        bool cancelled = false;
    };
    int Add(const Object* owner, std::function<void()> action, float delay, float interval);

    std::vector<Timer> m_timers;
    int m_nextId = 1;
    double m_now = 0.0;
    bool m_running = false;
};

} // namespace engine
