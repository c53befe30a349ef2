/*
 * Gives access to the currency facade held by the current world.
 */
#include "game/modules/currency/CurrencyFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Currency {

CurrencyFacade& CurrencyFacade::Instance()
{
    return engine::World::Current().Get<CurrencyFacade>();
}

} // namespace Com::Orvane::Scripts::Module::Currency
