/*
 * Builds the rows the shop grid shows and decides the day's free vehicle. InitData refills two
 * shared lists from the config tables and the player's levels, so it has to run again once those
 * levels change. Prices pass through decimal text in TableAmount, which EquipPrice then reads as
 * an integer. HasFreeBuy and TakeFreeBuy both rest on FreeHero, and the purchase itself is left to
 * the handlers of the BUYHERO event.
 */
#include "game/modules/shop/ShopModel.h"
#include "game/core/LanguageManager.h"

#include "engine/core/World.h"
#include "game/board/BoardModel.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/platform/PurchaseInterstitial.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVGridDataList.h"

#include <algorithm>
#include <charconv>
#include <climits>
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

// Levels are cumulative: runway level 3 owns the type 1 rows of levels 1 to 3. A row of another
// equip_type is never owned.
bool ShopModel::IsOwned(const CfgEquipmentInfomain& e)
{
    auto& player = PlayerInfoModel::Instance();
    return (e.equip_type == 1 && player.RoleRunwayLevel() >= e.equip_level) ||
           (e.equip_type == 2 && player.RoleDiscountLevel() >= e.equip_level);
}

std::string ShopModel::TableAmount(float mantissa, int unit)
{
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // which keeps binary rounding noise out of the digits.
    auto r = std::to_chars(buf, buf + sizeof buf, mantissa, std::chars_format::fixed);
    std::string text = r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
    bool negative = !text.empty() && text.front() == '-';
    if (negative)
    {
        text.erase(0, 1);
    }
    size_t dot = text.find('.');
    std::string digits = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // x 1000^unit moves the point 3 x unit places; what stays behind it is dropped.
    size_t shift = static_cast<size_t>(std::max(unit, 0)) * 3;
    // Pads only a short fraction, so the next line can take exactly `shift` digits: 5.25 with unit
    // 1 has "25" become "250", giving "5250".
    fraction.resize(std::max(fraction.size(), shift), '0');
    digits += fraction.substr(0, shift);
    // Drops leading zeros: 0.5 with unit 1 is "0500" here and returns "500". An all-zero amount
    // returns before the sign is put back, so "-0" cannot come out.
    size_t nonZero = digits.find_first_not_of('0');
    if (nonZero == std::string::npos)
    {
        return "0";
    }
    return (negative ? "-" : "") + digits.substr(nonZero);
}

int64_t ShopModel::EquipPrice(const CfgEquipmentInfomain& e)
{
    std::string text = TableAmount(e.equip_price, e.equip_price_unit);
    int64_t price = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), price);
    // An amount too large for int64_t is capped, so a huge price does not turn into the 0 used for
    // unreadable text.
    if (r.ec == std::errc::result_out_of_range)
    {
        return INT64_MAX;
    }
    return r.ec == std::errc() ? price : 0;
}

const CfgEquipmentInfomain* ShopModel::DiscountRow(int level)
{
    const auto& rows = ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list;
    size_t i = static_cast<size_t>(level) + 9;
    // Level 1 reads index 10. The level > 0 test is needed besides the bounds check: -9 would wrap
    // round to index 0 and pass.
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
            // The next discount goes second, behind the first unowned row found so far: R3, R4
            // becomes R3, D2, R4. At discount level 1 that is the level 2 row.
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
    // With can_buy_hero_level 4 and diamond_buy_level 6, levels 5 and 6 are compared. If the
    // second is not above the first, the loop does not run and the result is nullptr.
    for (int level = current->can_buy_hero_level + 1; level <= current->diamond_buy_level; ++level)
    {
        const auto* row = ShopInfoModel::Hero(level);
        // The strict comparison keeps the lower level when two prices are equal.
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
    auto& purchases = Core::PurchaseInterstitial::Instance();
    // Checked before the flag is cleared, so a player with no free slot keeps the day's purchase
    // for later.
    if (BoardModel::Instance().freePark.empty())
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_parking"));
        return false;
    }
    // The flag goes first: the purchase lands in the same frame, so both are saved together.
    ShopInfoModel::Instance().SetShopInfoAllowFreeBuy(false);
    purchases.SetBuyTimes(purchases.BuyTimes() + 1);
    ShopEvent e(ShopEvent::BUYHERO);
    e.Level = row->id;
    // Money type 2: nothing to pay.
    e.MoneyType = 2;
    e.DropType = 1;
    Core::EventBus::GetDispatcher().DispatchEvent(e);
    return true;
}

} // namespace Com::Orvane::Scripts::Module::Shop
