/*
 * Gives access to the current world's UnlockHeroFacade and, at start-up, initialises
 * UnlockHeroDefinition.
 */
#include "game/modules/unlockhero/UnlockHeroFacade.h"

#include "engine/core/World.h"
#include "game/modules/unlockhero/UnlockHeroDefinition.h"

namespace Com::Orvane::Scripts::Module::UnlockHero {

UnlockHeroFacade& UnlockHeroFacade::Instance()
{
    return engine::World::Current().Get<UnlockHeroFacade>();
}

void UnlockHeroFacade::StartUp()
{
    // Init may run again: it rereads the level but subscribes only once.
    UnlockHeroDefinition::Instance().Init();
}

} // namespace Com::Orvane::Scripts::Module::UnlockHero
