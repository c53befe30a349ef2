/*
 * Keeps the red point on the wheel's button in step with the free spins TurntableModel counts,
 * first at start-up and then on a repeating one-second timer.
 */
#include "game/modules/turntable/TurntableFacade.h"

#include "engine/core/World.h"
#include "engine/routine/Timers.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/modules/turntable/TurntableModel.h"

namespace Com::Orvane::Scripts::Module::Turntable {

TurntableFacade& TurntableFacade::Instance()
{
    return engine::World::Current().Get<TurntableFacade>();
}

void TurntableFacade::StartUp()
{
    // A second call must not add another timer, so the flag stops it before the check and the
    // timer.
    if (m_started)
    {
        return;
    }
    m_started = true;
    Tick();
    engine::World::Current().GetTimers().InvokeRepeating(
        nullptr, [] { Instance().Tick(); }, 1.0f, 1.0f);
}

void TurntableFacade::Tick()
{
    // Refills that came due while away return their spins before the count is read.
    bool free = TurntableModel::Instance().RemainingLength() > 0;
    RedPoint::RedPointDefinition::Instance().SetRedPointActive(RedPointName, free, RedPointText);
}

} // namespace Com::Orvane::Scripts::Module::Turntable
