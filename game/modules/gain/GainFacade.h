#pragma once
// The buff module's facade. It registers no commands: the main page opens the window.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Gain {

class GainFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Gain.GainFacade";
    static GainFacade& Instance();
    GainFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::Gain
