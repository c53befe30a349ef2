/*
 * Looks the source up in the current world on each call and keeps no pointer between calls.
 */
#include "game/numbers/CoinUnitSource.h"

#include "engine/core/World.h"

namespace Com::Orvane::Core::Utils {
CoinUnitSource* CoinUnitSource::Current()
{
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->Get<CoinUnitSource>() : nullptr;
}

} // namespace Com::Orvane::Core::Utils
