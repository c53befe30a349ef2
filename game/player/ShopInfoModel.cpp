#include "game/player/ShopInfoModel.h"

#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/numbers/AlphasInt.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Com::Orvane::Scripts::Module::Shop {

using Core::GameDataManager;
using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;

namespace {

// Prices count in millionths of a coin.
constexpr size_t kFractionDigits = 6;

AlphasInt Scale()
{
    return AlphasInt(int64_t{1000000});
}

// The shortest plain decimal text that reads back as the same value: a table's float counts as
// the number written in the table.
std::string Shortest(double x)
{
    char buf[512];
    std::to_chars_result r{};
    float f = static_cast<float>(x);
    if (static_cast<double>(f) == x)
    {
        r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    }
    else
    {
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    }
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

// A plain decimal text in millionths, the digits past the sixth dropped; 0 when not a number.
AlphasInt ToMillionths(std::string_view text)
{
    bool negative = !text.empty() && text.front() == '-';
    if (negative)
    {
        text.remove_prefix(1);
    }
    size_t dot = text.find('.');
    std::string digits(text.substr(0, dot));
    std::string fraction = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
    fraction.resize(kFractionDigits, '0');
    digits += fraction;
    if (digits.find_first_not_of("0123456789") != std::string::npos)
    {
        return AlphasInt();
    }
    AlphasInt value(digits);
    return negative ? -value : value;
}

std::string FromMillionths(const AlphasInt& value)
{
    std::string digits = value.Absolute().Body();
    if (digits.size() <= kFractionDigits)
    {
        digits.insert(0, kFractionDigits + 1 - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - kFractionDigits);
    std::string fraction = digits.substr(digits.size() - kFractionDigits);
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
    if (text.empty())
    {
        float old = GameDataManager::GetFloat(heroName, 0.0f);
        return std::isfinite(old) ? ToMillionths(Shortest(old)) : AlphasInt();
    }
    return ToMillionths(text);
}

void StoreMillionths(const std::string& heroName, const AlphasInt& value)
{
    GameDataManager::SetString(heroName, FromMillionths(value));
}

// price x factor, both in millionths.
AlphasInt Times(const AlphasInt& price, const AlphasInt& factor)
{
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

void ShopInfoModel::CachePrice()
{
    auto& player = PlayerInfoModel::Instance();
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        ResetPrice(*row);
        player.SetHeroPriceLength(player.HeroPriceLength() + 1);
    }
}

void ShopInfoModel::ResetPrice(const CfgHeroAttributemain& row)
{
    AlphasInt price = ToMillionths(Shortest(row.hero_price));
    if (row.hero_price_unit >= 1)
    {
        // The price exponent is unit + 5: unit 1 is a million, unit 2 ten million. Whole coins.
        AlphasInt power(int64_t{1});
        for (int i = 0; i < row.hero_price_unit + 5; ++i)
        {
            power = power * AlphasInt(int64_t{10});
        }
        price = price * power / Scale() * Scale();
    }
    StoreMillionths(row.hero_name, price);
}

bool ShopInfoModel::IsPriceText(const std::string& text)
{
    // Plain decimal digits, at most the six fraction digits prices are kept in, and above zero.
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
    if (whole.empty() || whole.size() > 400 || !digits(whole) || !digits(fraction) ||
        fraction.size() > kFractionDigits || (dot != std::string::npos && fraction.empty()))
    {
        return false;
    }
    return ToMillionths(text) > AlphasInt();
}

std::string ShopInfoModel::GetCachedPriceText(const std::string& heroName)
{
    return FromMillionths(CachedMillionths(heroName));
}

double ShopInfoModel::GetCachedPrice(const std::string& heroName)
{
    return std::strtod(GetCachedPriceText(heroName).c_str(), nullptr);
}

int64_t ShopInfoModel::GetHeroPrice(const std::string& heroName)
{
    AlphasInt whole = CachedMillionths(heroName) / Scale();
    if (!whole.IsPositive() || whole.IsZero())
    {
        return 0;
    }
    // Prices reach past 64 bits at the top levels after many purchases.
    if (whole > AlphasInt(INT64_MAX))
    {
        return INT64_MAX;
    }
    int64_t price = 0;
    const std::string& text = whole.Body();
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

int64_t ShopInfoModel::GetHeroPrice(int level)
{
    const auto* row = Hero(level);
    return row ? GetHeroPrice(row->hero_name) : 0;
}

void ShopInfoModel::upHeroPrice(double x, const std::string& name)
{
    StoreMillionths(name, Times(CachedMillionths(name), ToMillionths(Shortest(x))));
}

void ShopInfoModel::discount(double x)
{
    AlphasInt keep = Scale() - ToMillionths(Shortest(x));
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

int64_t ShopInfoModel::IncomePerSecond(const CfgHeroAttributemain& row)
{
    double v = row.profit_per_sec * std::pow(1000.0, row.profit_per_sec_unit);
    if (!(v < 9.2e18))
    {
        return v > 0 ? INT64_MAX : 0;
    }
    return static_cast<int64_t>(v);
}

int64_t ShopInfoModel::IncomePerSecond(int level)
{
    const auto* row = Hero(level);
    return row ? IncomePerSecond(*row) : 0;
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
