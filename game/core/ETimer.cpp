/*
 * Runs delayed and repeating actions on pooled slot components. ETimer::Invoke and InvokeRepeating
 * pop a slot and arm it through the engine's own invoke calls, whose ids the slot keeps for
 * cancelling. A one-shot slot returns itself to the pool after it fires, while a repeating one
 * stays out until CancelRepeating(true). The world remembers the one ETimer, and Instance finds or
 * rebuilds it when that reference has gone.
 */
#include "game/core/ETimer.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Com::Orvane::Core {

namespace {
// Where the world keeps its one timer object.
struct ETimerSlot
{
    engine::Ref<ETimer> instance;
};
} // namespace

void ETimerStatus::Execute(std::function<void()> act, float time)
{
    // Passing false keeps the slot out of the pool, since it is about to be armed again.
    Cancel(false);
    action = std::move(act);
    m_invokeId = Invoke([this] { Execute(); }, time);
}

void ETimerStatus::Execute()
{
    m_invokeId = 0;
    // The action is moved out first, so the slot no longer holds it or its captures while it runs.
    auto run = std::move(action);
    action = nullptr;
    if (run)
    {
        run();
    }
    // The slot goes back after the action, so a timer the action starts through ETimer::Invoke
    // takes another slot.
    ETimer::Put(this);
}

void ETimerStatus::ExecuteRepeating(std::function<void()> act, float time, float repeatTime)
{
    CancelRepeating(false);
    repeatAction = std::move(act);
    m_repeatId = InvokeRepeating([this] { ExecuteRepeating(); }, time, repeatTime);
}

void ETimerStatus::ExecuteRepeating()
{
    if (repeatAction)
    {
        // A copy: the action may cancel or replace this slot's repeating run.
        auto run = repeatAction;
        run();
    }
}

void ETimerStatus::Cancel(bool putBack)
{
    if (m_invokeId != 0)
    {
        CancelInvoke(m_invokeId);
        m_invokeId = 0;
    }
    if (putBack)
    {
        ETimer::Put(this);
    }
}

void ETimerStatus::CancelRepeating(bool putBack)
{
    if (m_repeatId != 0)
    {
        CancelInvoke(m_repeatId);
        m_repeatId = 0;
    }
    if (putBack)
    {
        // The action is dropped only when the slot is given back; with false, ExecuteRepeating
        // overwrites it straight after.
        repeatAction = nullptr;
        ETimer::Put(this);
    }
}

ETimer& ETimer::Instance()
{
    auto& slot = engine::World::Current().Get<ETimerSlot>();
    if (ETimer* t = slot.instance.Get())
    {
        return *t;
    }
    ETimer* found = nullptr;
    engine::World::Current().GetScene().ForEachObject([&found](engine::GameObject& o) {
        // An object waiting to be destroyed is passed over, as its timer would soon vanish along
        // with its child slots.
        if (!found && !o.IsDestroyPending())
        {
            found = o.GetComponent<ETimer>();
        }
    });
    if (!found)
    {
        auto* object = engine::GameObject::Create("ETimer");
        object->SetDontDestroyOnLoad();
        found = object->AddComponent<ETimer>();
        slot.instance = found;
        found->Init();
    }
    slot.instance = found;
    return *found;
}

void ETimer::Init()
{
    pool.clear();
    for (int i = 0; i < defaultSize; ++i)
    {
        pool.emplace_back(CreateOne());
    }
}

ETimerStatus* ETimer::CreateOne()
{
    auto* object = engine::GameObject::Create("ETimerStatus", &GetGameObject());
    return object->AddComponent<ETimerStatus>();
}

void ETimer::Push(ETimerStatus* status)
{
    if (!status)
    {
        return;
    }
    // A slot may be put back twice, for example by Cancel(true) after it has fired; a second entry
    // would let Pop hand it to two users.
    bool present =
        std::any_of(pool.begin(), pool.end(), [status](const auto& r) { return r.Get() == status; });
    if (!present)
    {
        pool.emplace_back(status);
    }
}

ETimerStatus* ETimer::Pop()
{
    // Slots destroyed with a scene would read null: drop them.
    pool.erase(std::remove_if(pool.begin(), pool.end(), [](const auto& r) { return !r; }), pool.end());
    if (pool.empty())
    {
        // An empty pool grows instead of failing: with the ten initial slots all in use, the next
        // Pop creates an eleventh.
        pool.emplace_back(CreateOne());
    }
    ETimerStatus* status = pool.back().Get();
    pool.pop_back();
    return status;
}

size_t ETimer::SlotCount() const
{
    // Slots are children of the timer object whether pooled or in use, so after one Pop from a
    // fresh timer this gives 10 and PoolSize gives 9.
    return GetGameObject().ChildCount();
}

ETimerStatus* ETimer::Invoke(std::function<void()> action, float time)
{
    ETimerStatus* status = Get();
    status->Execute(std::move(action), time);
    return status;
}

ETimerStatus* ETimer::InvokeRepeating(std::function<void()> action, float time, float repeatTime)
{
    // The caller must keep the returned slot, since stopping the run and returning the slot both
    // go through its CancelRepeating.
    ETimerStatus* status = Get();
    status->ExecuteRepeating(std::move(action), time, repeatTime);
    return status;
}

} // namespace Com::Orvane::Core
