/*
 * Looks the gift facade up in the current world, which holds the instance.
 */
#include "game/modules/ufogift/UFOGiftFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::UFOGift {

UFOGiftFacade& UFOGiftFacade::Instance()
{
    return engine::World::Current().Get<UFOGiftFacade>();
}

} // namespace Com::Orvane::Scripts::Module::UFOGift
