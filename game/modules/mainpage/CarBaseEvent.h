#pragma once
// The board's events: a lap paid (SCORE), the track counter asked for (TRIGGER), loading over or a
// speed boost begun (LOADING), and FALL, which nobody raises.
#include "game/core/Event.h"

#include <string>

LAPMERGE_EVENT(CarBaseEvent, "CarBaseEvent",
               LAPMERGE_EVENT_TYPE(SCORE, ADD, CLIENT) LAPMERGE_EVENT_TYPE(FALL, GET, CLIENT)
                   LAPMERGE_EVENT_TYPE(TRIGGER, UPDATE, MOUSE) LAPMERGE_EVENT_TYPE(LOADING, LOGIN, CLIENT)
               // The new gold text after a lap.
               std::string Score;
               int Num = 0;);
