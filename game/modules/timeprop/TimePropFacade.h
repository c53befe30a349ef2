#pragma once
// The time prop module's facade. It registers no commands: the main page opens the window.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::TimeProp {

class TimePropFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.TimeProp.TimePropFacade";
    static TimePropFacade& Instance();
    TimePropFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::TimeProp
