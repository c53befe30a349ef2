#pragma once
// A click on one of the main page's buttons, by its id.
#include "game/core/Event.h"
#include "game/modules/mainpage/MainPageModel.h"

#include <any>

namespace Com::Orvane::Scripts::Module::MainPage {

LAPMERGE_EVENT(MainPageEvent, "Com.Orvane.Scripts.Module.MainPage.MainPageEvent",
               LAPMERGE_EVENT_TYPE(CLICK, CLICK, CLIENT) ClickEnum ClickID = ClickEnum::BuyButton;
               std::any Data;);

} // namespace Com::Orvane::Scripts::Module::MainPage
