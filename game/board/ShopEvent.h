#pragma once
// Requests of the shop and the buy button: buy a vehicle (BUYHERO) and prices changed (CHANGEPRICE).
// The board answers a purchase in `Refused` (the economy's reason, None when bought and placed).
#include "game/core/Event.h"
#include "game/economy/Purchase.h"

namespace Com::Orvane::Scripts::Module::Shop {

LAPMERGE_EVENT(ShopEvent, "Com.Orvane.Scripts.Module.Shop.ShopEvent",
               LAPMERGE_EVENT_TYPE(BUYHERO, ADD, CLIENT)
                   LAPMERGE_EVENT_TYPE(CHANGEPRICE, CHANGE, CLIENT) int Level = 0;
               // 0 gold, 1 diamonds, anything else: nothing to pay. The price is the economy's.
               unsigned MoneyType = 0;
               // 0 through the doors, 1 shop box, 2 tutorial box (waits for a tap).
               int DropType = 0;
               Economy::Refusal Refused = Economy::Refusal::None;);

} // namespace Com::Orvane::Scripts::Module::Shop
