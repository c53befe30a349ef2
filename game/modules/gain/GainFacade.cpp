/*
 * Fetches the GainFacade from the current engine World, not from a static.
 */
#include "game/modules/gain/GainFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Gain {

GainFacade& GainFacade::Instance()
{
    return engine::World::Current().Get<GainFacade>();
}

} // namespace Com::Orvane::Scripts::Module::Gain
