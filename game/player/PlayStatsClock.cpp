/*
 * Adds each update's frame length to the shared PlayStatsModel, which collects fractions until a
 * whole second is due.
 */
#include "game/player/PlayStatsClock.h"

#include "engine/core/World.h"
#include "game/player/PlayStatsModel.h"

namespace Com::Orvane::Scripts::Module::Player {

void PlayStatsClock::Update()
{
    PlayStatsModel::Instance().AddPlayTime(engine::World::Current().GetTime().unscaledDeltaTime);
}

} // namespace Com::Orvane::Scripts::Module::Player
