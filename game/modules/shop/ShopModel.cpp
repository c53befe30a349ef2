#include "game/modules/shop/ShopModel.h"

#include "engine/core/World.h"
#include "game/board/ShopEvent.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVGridDataList.h"

#include <cmath>
#include <vector>

namespace Com::Orvane::Scripts::Module::Shop {

using Player::PlayerInfoModel;

ShopModel& ShopModel::Instance()
{
    return engine::World::Current().Get<ShopModel>();
}

ShopModel::ShopModel()
    : mainHeroData(std::make_shared<Core::OVGridDataList>()),
      mainEquipInfo(std::make_shared<Core::OVGridDataList>())
{
}

bool ShopModel::IsOwned(const CfgEquipmentInfomain& e)
{
    auto& player = PlayerInfoModel::Instance();
    return (e.equip_type == 1 && player.RoleRunwayLevel() >= e.equip_level) ||
           (e.equip_type == 2 && player.RoleDiscountLevel() >= e.equip_level);
}

int64_t ShopModel::EquipPrice(const CfgEquipmentInfomain& e)
{
    double v = static_cast<double>(e.equip_price) * std::pow(1000.0, e.equip_price_unit);
    if (!(v < 9.2e18))
    {
        return v > 0 ? INT64_MAX : 0;
    }
    // The table's float of 5.25 x 1000^2 is 5249999.9...: round at a millionth before truncating.
    return static_cast<int64_t>(std::floor(v + 1e-6 * std::max(1.0, v)));
}

const CfgEquipmentInfomain* ShopModel::DiscountRow(int level)
{
    const auto& rows = ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list;
    size_t i = static_cast<size_t>(level) + 9;
    return level > 0 && i < rows.size() ? rows[i].get() : nullptr;
}

void ShopModel::InitData()
{
    std::vector<Core::GridItem> heroes;
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        heroes.push_back(row);
    }
    mainHeroData->SetList(std::move(heroes));

    int discount = PlayerInfoModel::Instance().RoleDiscountLevel();
    std::vector<Core::GridItem> equip, owned;
    for (const auto& row : ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list)
    {
        if (IsOwned(*row))
        {
            owned.push_back(row);
        }
        else if (row->equip_type == 2 && row->equip_level - discount == 1)
        {
            equip.insert(equip.begin() + (equip.empty() ? 0 : 1), row);
        }
        else
        {
            equip.push_back(row);
        }
    }
    equip.insert(equip.end(), owned.begin(), owned.end());
    mainEquipInfo->SetList(std::move(equip));
}

const CfgHeroAttributemain* ShopModel::FreeHero()
{
    const auto* current = ShopInfoModel::Hero(PlayerInfoModel::Instance().RoleUnlockHero());
    if (!current)
    {
        return nullptr;
    }
    const CfgHeroAttributemain* best = nullptr;
    for (int level = current->can_buy_hero_level + 1; level <= current->diamond_buy_level; ++level)
    {
        const auto* row = ShopInfoModel::Hero(level);
        if (row && (!best || row->hero_price_diamond < best->hero_price_diamond))
        {
            best = row;
        }
    }
    return best;
}

bool ShopModel::HasFreeBuy()
{
    return ShopInfoModel::Instance().ShopInfoAllowFreeBuy() && FreeHero();
}

bool ShopModel::TakeFreeBuy()
{
    const auto* row = FreeHero();
    if (!ShopInfoModel::Instance().ShopInfoAllowFreeBuy() || !row)
    {
        return false;
    }
    auto& main = MainPage::MainPageModel::Instance();
    if (main.freePark.empty())
    {
        AlertPopup::Alert::Show("No parking space");
        return false;
    }
    // The flag goes first: the purchase lands in the same frame, so both are saved together.
    ShopInfoModel::Instance().SetShopInfoAllowFreeBuy(false);
    main.SetBuyTimes(main.BuyTimes() + 1);
    ShopEvent e(ShopEvent::BUYHERO);
    e.Level = row->id;
    // Money type 2: nothing to pay.
    e.MoneyType = 2;
    e.MoneyNum = 0.0;
    e.DropType = 1;
    Core::EventBus::GetDispatcher().DispatchEvent(e);
    return true;
}

} // namespace Com::Orvane::Scripts::Module::Shop
