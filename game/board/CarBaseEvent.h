#pragma once
// The board's events: the track counter asked for (TRIGGER), loading over or a speed boost begun
// (LOADING), and FALL, which nobody raises. A paid lap is seen through the player's gold.
#include "game/core/Event.h"

LAPMERGE_EVENT(CarBaseEvent, "CarBaseEvent",
               LAPMERGE_EVENT_TYPE(FALL, GET, CLIENT) LAPMERGE_EVENT_TYPE(TRIGGER, UPDATE, MOUSE)
                   LAPMERGE_EVENT_TYPE(LOADING, LOGIN, CLIENT) int Num = 0;);
