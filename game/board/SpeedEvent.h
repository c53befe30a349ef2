#pragma once
// Speed boosts: CHANGE starts one for `time` seconds; UPDATE tells the track that a boost began
// (IsDrift true) or ended (false).
#include "game/core/Event.h"

namespace Com::Orvane::Scripts::Module::SpeedUp {

LAPMERGE_EVENT(SpeedEvent, "Com.Orvane.Scripts.Module.SpeedUp.SpeedEvent",
               LAPMERGE_EVENT_TYPE(CHANGE, CHANGE, CLIENT)
                   LAPMERGE_EVENT_TYPE(UPDATE, UPDATE, CLIENT) float time = 0.0f;
               // A resume of a boost that ran before (not a new one).
               bool IsInit = false;
               bool IsDrift = false;);

} // namespace Com::Orvane::Scripts::Module::SpeedUp
