#pragma once
// The shop's two lists (vehicles in table order; equipment with the next runway and discount
// upgrades first and the owned ones last) and the day's free vehicle.
#include <cstdint>
#include <memory>
#include <string>

class CfgHeroAttributemain;
class CfgEquipmentInfomain;

namespace Com::Orvane::Core {
class OVGridDataList;
}

namespace Com::Orvane::Scripts::Module::Shop {

class ShopModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Shop.ShopModel";
    static ShopModel& Instance();

    // Rebuilds both lists from the tables and the player's runway and discount levels.
    void InitData();

    // Whether the player owns the upgrade of row e.
    static bool IsOwned(const CfgEquipmentInfomain& e);
    // The upgrade's price in exchange currency: equip_price x 1000^unit, truncated.
    static int64_t EquipPrice(const CfgEquipmentInfomain& e);
    // A table amount, mantissa x 1000^unit with the fraction dropped, counted from the mantissa as
    // the table writes it (a float of 5.25 is 5.25, not 5.2499999).
    static std::string TableAmount(float mantissa, int unit);
    // The discount row of discount level `level` (the row at position level + 9), or nullptr.
    static const CfgEquipmentInfomain* DiscountRow(int level);

    // The day's free vehicle: the cheapest one locked for coins that the player may buy for
    // diamonds; nullptr when there is none at the current unlock level.
    static const CfgHeroAttributemain* FreeHero();
    // Whether the free purchase is waiting and has a vehicle to give.
    static bool HasFreeBuy();
    // Takes the day's free vehicle: needs a free slot; false (with an alert) when it cannot.
    static bool TakeFreeBuy();

    std::shared_ptr<Core::OVGridDataList> mainHeroData;
    std::shared_ptr<Core::OVGridDataList> mainEquipInfo;

    ShopModel();
};

} // namespace Com::Orvane::Scripts::Module::Shop
