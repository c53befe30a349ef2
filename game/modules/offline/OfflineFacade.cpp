/*
 * Fetches the facade from the current world, so the instance belongs to that world, not the
 * process.
 */
#include "game/modules/offline/OfflineFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Offline {

OfflineFacade& OfflineFacade::Instance()
{
    return engine::World::Current().Get<OfflineFacade>();
}

} // namespace Com::Orvane::Scripts::Module::Offline
