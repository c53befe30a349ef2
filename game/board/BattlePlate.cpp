/*
 * Sends CarBaseEvent::TRIGGER through the shared dispatcher when the component starts.
 */
#include "game/board/BattlePlate.h"

#include "game/board/CarBaseEvent.h"
#include "game/core/EventDispatcher.h"

void BattlePlate::Start()
{
    Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(CarBaseEvent(CarBaseEvent::TRIGGER));
}
