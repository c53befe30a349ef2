#pragma once
// The shop module's facade: the one-second check that restores the day's free purchase and lights
// the shop button's red point, and the new-vehicle notice.
#include "game/core/Controller.h"
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Shop {

class ShopInfoModel;

// Registered under "ShopCommand"; the shop needs nothing done by message.
class ShopCommand : public Core::ControllerCommand
{
  public:
    void Execute(Core::IMessage& /*message*/) override {}
};

class ShopFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Shop.ShopFacade";
    static constexpr const char* ShopCommandName = "ShopCommand";
    static ShopFacade& Instance();
    ShopFacade() { Construct(); }
    void StartUp() override;

    // Restores the free purchase on a new day of the game clock; sets the red point.
    void OnLoopFunc();
    void OnUnlockHero(int level);

    ShopInfoModel* shopInfo = nullptr;
    int currUnlockHero = 0;

  private:
    bool m_started = false;
};

} // namespace Com::Orvane::Scripts::Module::Shop
