/*
 * Declares SystemEvent through the event macro, with the types START_UP, LOG_OFF and QUIT.
 */
#pragma once
#include "game/core/Event.h"

namespace Com::Orvane::Core {

LAPMERGE_EVENT(SystemEvent, "Com.Orvane.Core.SystemEvent",
               LAPMERGE_EVENT_TYPE(START_UP, START_UP, SYSTEM) LAPMERGE_EVENT_TYPE(LOG_OFF, LOG_OFF, SYSTEM)
                   LAPMERGE_EVENT_TYPE(QUIT, QUIT, SYSTEM));

} // namespace Com::Orvane::Core
