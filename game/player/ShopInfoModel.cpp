#include "game/player/ShopInfoModel.h"
#include "game/core/DataUtils.h"

#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Com::Orvane::Scripts::Module::Shop {

using Core::GameDataManager;
using Player::PlayerInfoModel;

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
        double price = row->hero_price;
        if (row->hero_price_unit >= 1)
        {
            // The price exponent is unit + 5: unit 1 is a million, unit 2 ten million.
            price = std::trunc(std::pow(10.0, row->hero_price_unit + 5) * row->hero_price);
        }
        GameDataManager::SetFloat(row->hero_name, static_cast<float>(price));
        player.SetHeroPriceLength(player.HeroPriceLength() + 1);
    }
}

float ShopInfoModel::GetCachedPrice(const std::string& heroName)
{
    return GameDataManager::GetFloat(heroName, 0.0f);
}

int64_t ShopInfoModel::GetHeroPrice(const std::string& heroName)
{
    double price = GetCachedPrice(heroName);
    // Floats reach far past 64 bits at the top levels; the cast would be undefined there.
    if (!(price < 9.2e18))
    {
        return price > 0 ? INT64_MAX : 0;
    }
    return static_cast<int64_t>(price);
}

int64_t ShopInfoModel::GetHeroPrice(int level)
{
    const auto* row = Hero(level);
    return row ? GetHeroPrice(row->hero_name) : 0;
}

void ShopInfoModel::upHeroPrice(double x, const std::string& name)
{
    double price = static_cast<double>(GetCachedPrice(name)) * x;
    GameDataManager::SetFloat(name, static_cast<float>(price));
}

void ShopInfoModel::discount(double x)
{
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        float price = GetCachedPrice(row->hero_name);
        if (price > 0)
        {
            GameDataManager::SetFloat(row->hero_name, static_cast<float>(price * (1.0 - x)));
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

} // namespace Com::Orvane::Scripts::Module::Shop
