/*
 * Hands out the facade kept by the current World, not a static of its own.
 */
#include "game/modules/timeprop/TimePropFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::TimeProp {

TimePropFacade& TimePropFacade::Instance()
{
    return engine::World::Current().Get<TimePropFacade>();
}

} // namespace Com::Orvane::Scripts::Module::TimeProp
