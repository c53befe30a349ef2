#pragma once
// The speed-up module's facade. It registers no commands: the main page's speed button opens the
// screen.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::SpeedUp {

class SpeedUpFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.SpeedUp.SpeedUpFacade";
    static SpeedUpFacade& Instance();
    SpeedUpFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::SpeedUp
