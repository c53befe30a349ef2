#include "game/board/BattlePlate.h"

#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/CarBaseEvent.h"

void BattlePlate::Start()
{
    Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(CarBaseEvent(CarBaseEvent::TRIGGER));
}
