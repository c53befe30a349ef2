/*
 * Looks both shared objects up in the current world on each call, so neither accessor holds a
 * reference across a change of world.
 */
#include "game/player/PlayerInfoDefinition.h"

#include "engine/core/World.h"
#include "game/player/PlayerInfoEvent.h"

namespace Com::Orvane::Scripts::Module::Player {

PlayerInfoDefinition& PlayerInfoDefinition::Instance()
{
    return engine::World::Current().Get<PlayerInfoDefinition>();
}
PlayerInfoEvent& PlayerInfoEvent::Instance()
{
    return engine::World::Current().Get<PlayerInfoEvent>();
}

} // namespace Com::Orvane::Scripts::Module::Player
