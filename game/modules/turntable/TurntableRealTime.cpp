/*
 * Counts down to the next free spin and reports once a second through OnLoopFunc. nextTime caches
 * the head of the model's queue, with 0 for nothing to wait for, and is read again when it comes
 * due or when a spin is spent.
 */
#include "game/modules/turntable/TurntableRealTime.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/turntable/TurntableModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Turntable {

namespace {
// Closer than a millisecond counts as come.
constexpr int64_t kDueTicks = 10'000;
} // namespace

void TurntableRealTime::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    ResetDeltaTime = fields.value("ResetDeltaTime", ResetDeltaTime);
    LimitLength = fields.value("LimitLength", LimitLength);
}

void TurntableRealTime::Awake()
{
    // The model caps the queue by this refill time, so it must be told before Start reads the
    // queue.
    TurntableModel::Instance().SetResetDelta(ResetDeltaTime);
    InvokeRepeating([this] { TimeLoopFunc(); }, 1.0f, 1.0f);
}

void TurntableRealTime::Start()
{
    nextTime = TurntableModel::Instance().GetNearNextTime();
}

int TurntableRealTime::Length() const
{
    return TurntableModel::Instance().Length();
}

int TurntableRealTime::RemainingLength() const
{
    return std::max(0, LimitLength - TurntableModel::Instance().Length());
}

void TurntableRealTime::PushResetNextTimeToStack()
{
    auto& model = TurntableModel::Instance();
    model.PushNextTime(model.GetResetNextTime(ResetDeltaTime), LimitLength);
    // A countdown already running is left alone, because the new refill lies behind it in the
    // queue.
    if (nextTime == 0)
    {
        nextTime = model.GetNearNextTime();
    }
}

void TurntableRealTime::TimeLoopFunc()
{
    int64_t remaining = nextTime - TurntableModel::Now();
    if (nextTime != 0 && remaining > kDueTicks)
    {
        if (OnLoopFunc)
        {
            OnLoopFunc(remaining, true);
        }
        return;
    }
    if (nextTime != 0)
    {
        // Takes the refills that are due out of the queue and moves on to the next. This round
        // still reports 0 and not counting; the countdown goes on with the next call.
        nextTime = TurntableModel::Instance().GetNearNextTime();
    }
    if (OnLoopFunc)
    {
        OnLoopFunc(0, false);
    }
}

} // namespace Com::Orvane::Scripts::Module::Turntable
