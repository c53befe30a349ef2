#pragma once
// Requests of the shop and the buy button: buy a vehicle (BUYHERO) and prices changed (CHANGEPRICE).
#include "game/core/Event.h"

namespace Com::Orvane::Scripts::Module::Shop {

LAPMERGE_EVENT(ShopEvent, "Com.Orvane.Scripts.Module.Shop.ShopEvent",
               LAPMERGE_EVENT_TYPE(BUYHERO, ADD, CLIENT)
                   LAPMERGE_EVENT_TYPE(CHANGEPRICE, CHANGE, CLIENT) int Level = 0;
               // 0 gold, 1 diamonds, anything else: nothing to pay.
               unsigned MoneyType = 0;
               double MoneyNum = 0.0;
               // 0 through the doors, 1 shop box, 2 tutorial box (waits for a tap).
               int DropType = 0;);

} // namespace Com::Orvane::Scripts::Module::Shop
