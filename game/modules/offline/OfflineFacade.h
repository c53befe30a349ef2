#pragma once
// The offline module's facade. It registers no commands: the main page opens the popup.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Offline {

class OfflineFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Offline.OfflineFacade";
    static OfflineFacade& Instance();
    OfflineFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::Offline
