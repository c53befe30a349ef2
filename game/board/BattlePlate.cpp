#include "game/board/BattlePlate.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/CarBaseEvent.h"

LAPMERGE_REGISTER_COMPONENT(BattlePlate)

void BattlePlate::Start()
{
    Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(CarBaseEvent(CarBaseEvent::TRIGGER));
}
