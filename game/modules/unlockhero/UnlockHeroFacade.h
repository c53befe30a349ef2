#pragma once
// The unlock module's facade: start-up only, it sets the celebration's definition going.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::UnlockHero {

class UnlockHeroFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.UnlockHero.UnlockHeroFacade";
    static UnlockHeroFacade& Instance();
    UnlockHeroFacade() { Construct(); }
    void StartUp() override;
};

} // namespace Com::Orvane::Scripts::Module::UnlockHero
