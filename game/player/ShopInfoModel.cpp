/*
 * Keeps each vehicle's price in the save store as decimal text and calculates on it in whole
 * millionths. A change reads the text through CachedMillionths, multiplies it with Times and
 * writes it back through StoreMillionths, so no price is held in memory between calls. CachePrice
 * has to fill the store before growth or discounts can have an effect, because a missing price
 * reads as zero. Buy modes come from the table row of the player's highest unlocked level, while
 * the free-purchase and unlock flags go straight to the store.
 */
#include "game/player/ShopInfoModel.h"

#include "engine/core/World.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/economy/rules/UnitRules.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/Saturating.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Shop {

using Core::GameDataManager;
using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;

namespace {

AlphasInt Scale()
{
    return AlphasInt(int64_t{1000000});
}

// Splits the digits six from the right: 1500000 gives "1.5", and 7 gives "0.000007".
std::string FromMillionths(const AlphasInt& value)
{
    constexpr size_t kFractionDigits = 6;
    std::string digits = value.Absolute().Body();
    if (digits.size() <= kFractionDigits)
    {
        // Pads to seven digits, so that one is always left for the whole part.
        digits.insert(0, kFractionDigits + 1 - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - kFractionDigits);
    std::string fraction = digits.substr(digits.size() - kFractionDigits);
    // With only zeros in the fraction the search returns npos, which plus one wraps to 0, so the
    // whole fraction is erased and no point is written.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
    {
        text += '.' + fraction;
    }
    return value.IsPositive() || value.IsZero() ? text : "-" + text;
}

AlphasInt CachedMillionths(const std::string& heroName)
{
    std::string text = GameDataManager::GetString(heroName, "");
    // With no text under the name the price is read as a float instead; the next store writes it
    // as text, which is then found first.
    if (text.empty())
    {
        return Economy::TableMillionths(GameDataManager::GetFloat(heroName, 0.0f));
    }
    return Economy::Millionths(text);
}

void StoreMillionths(const std::string& heroName, const AlphasInt& value)
{
    GameDataManager::SetString(heroName, FromMillionths(value));
}

// price x factor, both in millionths.
AlphasInt Times(const AlphasInt& price, const AlphasInt& factor)
{
    // Both operands carry the factor of a million, so one division takes the extra one out: 2.5 x
    // 1.2 is 2500000 * 1200000 / 1000000 = 3000000. Multiplying first keeps digits that an earlier
    // division would drop.
    return price * factor / Scale();
}

} // namespace

ShopInfoModel& ShopInfoModel::Instance()
{
    return engine::World::Current().Get<ShopInfoModel>();
}

const CfgHeroAttributemain* ShopInfoModel::Hero(int level)
{
    return ::DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
}

// Overwrites grown and discounted prices with the table's, and raises the count once per row, so a
// second call would lose them and count the rows twice.
void ShopInfoModel::CachePrice()
{
    auto& player = PlayerInfoModel::Instance();
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        ResetPrice(*row);
        player.SetHeroPriceLength(Core::Utils::SaturatingAdd(player.HeroPriceLength(), 1));
    }
}

void ShopInfoModel::ResetPrice(const CfgHeroAttributemain& row)
{
    StoreMillionths(row.hero_name, Economy::TablePriceMillionths(row.hero_price, row.hero_price_unit));
}

bool ShopInfoModel::IsPriceText(const std::string& text)
{
    // Plain decimal digits, at most the six fraction digits prices are kept in, and above zero.
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
    // Refuses "7.", ".5", signs and exponents; a second point lands in the fraction and fails the
    // digit test. The length limit bounds the number that has to be parsed.
    if (whole.empty() || whole.size() > 400 || !digits(whole) || !digits(fraction) || fraction.size() > 6 ||
        (dot != std::string::npos && fraction.empty()))
    {
        return false;
    }
    // "0.000000" passes the shape test above and is refused here.
    return Economy::Millionths(text) > AlphasInt();
}

int ShopInfoModel::BuyLevel(int reached)
{
    // Level 20 gives 12; from 9 downwards the answer is 1.
    return std::max(1, reached - 8);
}

std::string ShopInfoModel::GetCachedPriceText(const std::string& heroName)
{
    return FromMillionths(CachedMillionths(heroName));
}

void ShopInfoModel::upHeroPrice(double x, const std::string& name)
{
    StoreMillionths(name, Times(CachedMillionths(name), Economy::TableMillionths(x)));
}

void ShopInfoModel::discount(double x)
{
    // A discount of 0.05 keeps 950000 millionths, so a price of 200 becomes 190. Repeated calls
    // compound, as each works on the price already lowered.
    AlphasInt keep = Scale() - Economy::TableMillionths(x);
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        AlphasInt price = CachedMillionths(row->hero_name);
        if (price > AlphasInt())
        {
            StoreMillionths(row->hero_name, Times(price, keep));
        }
    }
}

HeroBuyMode ShopInfoModel::BuyMode(int level)
{
    const auto* current = Hero(PlayerInfoModel::Instance().RoleUnlockHero());
    if (!current)
    {
        return HeroBuyMode::Locked;
    }
    // Coins are tested first, so a level within both limits costs coins. With limits 5 and 7,
    // level 5 is bought with coins, 6 and 7 with diamonds, and 8 is locked.
    if (level <= current->can_buy_hero_level)
    {
        return HeroBuyMode::Coins;
    }
    if (level <= current->diamond_buy_level)
    {
        return HeroBuyMode::Diamonds;
    }
    return HeroBuyMode::Locked;
}

int ShopInfoModel::QuickBuyLevel()
{
    return std::max(1, PlayerInfoModel::Instance().RoleUnlockHero() - 8);
}

int64_t ShopInfoModel::ShopInfoLastFreeBuyTime()
{
    return GameDataManager::GetLong("ShopInfoLastFreeBuyTime", Core::NetTime::Now().ticks);
}

void ShopInfoModel::SetShopInfoLastFreeBuyTime(int64_t ticks)
{
    GameDataManager::SetLong("ShopInfoLastFreeBuyTime", ticks);
}

bool ShopInfoModel::ShopInfoAllowFreeBuy()
{
    return GameDataManager::GetBool("ShopInfoAllowFreeBuy", true);
}

void ShopInfoModel::SetShopInfoAllowFreeBuy(bool v)
{
    GameDataManager::SetBool("ShopInfoAllowFreeBuy", v);
    // Setting the flag leaves the time of the last free purchase as it was.
    if (!v)
    {
        SetShopInfoLastFreeBuyTime(Core::NetTime::Now().ticks);
    }
}

bool ShopInfoModel::ShopInfoUnlockHero()
{
    return GameDataManager::GetBool("ShopInfoUnlockHero", true);
}

void ShopInfoModel::SetShopInfoUnlockHero(bool v)
{
    GameDataManager::SetBool("ShopInfoUnlockHero", v);
}

} // namespace Com::Orvane::Scripts::Module::Shop
