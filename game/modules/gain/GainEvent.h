#pragma once
// The income buff: UPDATE after a buff purchase (the timed income boost is BoostClock's).
#include "game/core/Event.h"

namespace Com::Orvane::Scripts::Module::Gain {

LAPMERGE_EVENT(GainEvent, "Com.Orvane.Scripts.Module.Gain.GainEvent",
               LAPMERGE_EVENT_TYPE(UPDATE, UPDATE, CLIENT));

} // namespace Com::Orvane::Scripts::Module::Gain
