#pragma once
// Pooled one-shot and repeating timers on game time: the one-second ticks of the modules. One scene
// object "ETimer" (kept across scene loads) holds the pool; each slot is a child "ETimerStatus".
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Com::Orvane::Core {

class ETimer;

class ETimerStatus : public engine::Component
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.ETimerStatus";
    const char* TypeName() const override { return "ETimerStatus"; }
    bool WantsUpdate() const override { return false; }

    // Cancels this slot's pending one-shot run, then runs action after time seconds.
    void Execute(std::function<void()> action, float time);
    // Calls the pending action, clears it and returns the slot to the pool.
    void Execute();
    void ExecuteRepeating(std::function<void()> action, float time, float repeatTime);
    void ExecuteRepeating();
    void Cancel(bool putBack);
    void CancelRepeating(bool putBack);

  private:
    std::function<void()> action;
    std::function<void()> repeatAction;
    int m_invokeId = 0;
    int m_repeatId = 0;
};

class ETimer : public engine::Component
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.ETimer";
    static constexpr int defaultSize = 10;
    const char* TypeName() const override { return "ETimer"; }
    bool WantsUpdate() const override { return false; }

    // The timer object: an existing one in the scene, else a new "ETimer" object with its pool.
    static ETimer& Instance();
    void Init();
    ETimerStatus* CreateOne();
    void Push(ETimerStatus* status);
    ETimerStatus* Pop();

    static void Put(ETimerStatus* status) { Instance().Push(status); }
    static ETimerStatus* Get() { return Instance().Pop(); }
    static ETimerStatus* Invoke(std::function<void()> action, float time);
    static ETimerStatus* InvokeRepeating(std::function<void()> action, float time, float repeatTime);

    size_t PoolSize() const { return pool.size(); }
    size_t SlotCount() const;

  private:
    std::vector<engine::Ref<ETimerStatus>> pool;
};

} // namespace Com::Orvane::Core
