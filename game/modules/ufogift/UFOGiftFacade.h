#pragma once
// The gift module's facade. The drone opens the gift window itself, so the facade has no start-up
// work and the facade manager does not take it; it is registered by name like every module's.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::UFOGift {

class UFOGiftFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.UFOGift.UFOGiftFacade";
    static UFOGiftFacade& Instance();
    UFOGiftFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::UFOGift
