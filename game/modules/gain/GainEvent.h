#pragma once
// The income buff: UPDATE after a buff purchase, CHANGE when a timed income boost starts (the
// remaining time is in PlayerInfoModel::RoleGainTime).
#include "game/core/Event.h"

namespace Com::Orvane::Scripts::Module::Gain {

LAPMERGE_EVENT(GainEvent, "Com.Orvane.Scripts.Module.Gain.GainEvent",
               LAPMERGE_EVENT_TYPE(UPDATE, UPDATE, CLIENT) LAPMERGE_EVENT_TYPE(CHANGE, CHANGE, CLIENT));

} // namespace Com::Orvane::Scripts::Module::Gain
