#pragma once
// One cell of the shop's grid: a vehicle (for coins, for diamonds, or locked) or an equipment
// upgrade (owned, next, or further ahead). Its widgets are found by name under the cell.
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

#include <cstdint>
#include <memory>

class CfgHeroAttributemain;
class CfgEquipmentInfomain;

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Shop {

class ShopViewRenderItem : public Core::OVGridRender
{
  public:
    static constexpr const char* FullName = "ShopViewRenderItem";
    const char* TypeName() const override { return FullName; }
    void OnCreate() override;
    void OnEnable() override;
    void OnSetData(const Core::GridItem& data) override;

    // True when the economy's price of `level` in `moneyType` can be paid now.
    static bool canBuy(unsigned moneyType, int level);

    engine::Ref<Core::OVText> Lock, ButtonLock, DiscountCount, HeroNameText, EarningsText, BuyNumText,
        EquipEarningsText;
    engine::Ref<engine::ui::Image> UnlockButton, Discount, HeroPictureImage, BuyIconImage;
    engine::Ref<Core::OVButton> BuyButton;
    unsigned moneyType = 0;
    int heroId = -1;
    Core::GridItem _data;

  private:
    void SetHero(const CfgHeroAttributemain& r);
    void SetEquip(const CfgEquipmentInfomain& e);
    void OnBuyHero();
    void OnBuyEquip();
    void RefreshAffordable();

    const CfgHeroAttributemain* m_hero = nullptr;
    const CfgEquipmentInfomain* m_equip = nullptr;
};

} // namespace Com::Orvane::Scripts::Module::Shop
