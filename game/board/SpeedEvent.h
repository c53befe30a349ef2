#pragma once
// Speed boosts (BoostClock runs them): UPDATE tells the track that a boost began (IsDrift true) or
// ended (false).
#include "game/core/Event.h"

namespace Com::Orvane::Scripts::Module::SpeedUp {

LAPMERGE_EVENT(SpeedEvent, "Com.Orvane.Scripts.Module.SpeedUp.SpeedEvent",
               LAPMERGE_EVENT_TYPE(UPDATE, UPDATE, CLIENT)
               // A resume of a boost that ran before (not a new one).
               bool IsInit = false;
               bool IsDrift = false;);

} // namespace Com::Orvane::Scripts::Module::SpeedUp
