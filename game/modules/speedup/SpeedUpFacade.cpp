/*
 * Fetches the speed-up facade from the current engine world instead of keeping a static of its
 * own.
 */
#include "game/modules/speedup/SpeedUpFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::SpeedUp {

SpeedUpFacade& SpeedUpFacade::Instance()
{
    return engine::World::Current().Get<SpeedUpFacade>();
}

} // namespace Com::Orvane::Scripts::Module::SpeedUp
