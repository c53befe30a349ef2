/*
 * Turns table values, cached price text and the player's runway level into coin amounts. The rules
 * on a single table row are passed to the rules functions, while track income and time away are
 * worked out here. Rates stay doubles while multipliers apply and become whole coins at the end.
 * Nothing here changes the player, the cache or the tables, so calls can come in any order once
 * the tables are loaded.
 */
#include "game/economy/Economy.h"

#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgOfflineRewardMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/numbers/AlphasFloat.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

#include <charconv>
#include <cstdlib>

namespace Com::Orvane::Scripts::Module::Economy {

using Core::Utils::AlphasFloat;
using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;
using Shop::ShopInfoModel;

namespace {
// 36 = 3600 s per hour / 100 percent.
constexpr double kPercentHour = 36.0;
} // namespace

AlphasInt Economy::LapPay(const CfgHeroAttributemain& row, float gain, double runway)
{
    return TableLapPay(row.profit_per_sec, row.hero_circle_time, row.profit_per_sec_unit, gain, runway);
}

double Economy::RunwayFactor()
{
    int level = PlayerInfoModel::Instance().RoleRunwayLevel();
    double factor = 1.0;
    for (const auto& e : ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list)
    {
        if (e->equip_type == 1 && e->equip_level <= level)
        {
            // The table's float by its shortest decimal form: 0.05 adds 0.05, not 0.0500000007.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, e->equip_value);
            // to_chars writes no terminating zero, so the text goes through a string before strtod
            // reads it.
            factor += r.ec == std::errc() ? std::strtod(std::string(buf, r.ptr).c_str(), nullptr) : 0.0;
        }
    }
    return factor;
}

AlphasInt Economy::Price(const std::string& heroName)
{
    AlphasInt whole = Millionths(ShopInfoModel::GetCachedPriceText(heroName)) / AlphasInt(int64_t{1000000});
    // A cached "1234.56" is 1234560000 millionths and gives 1234; zero, negative or unreadable
    // text gives 0.
    return whole.IsPositive() ? whole : AlphasInt();
}

AlphasInt Economy::Price(int level)
{
    const auto* row = ShopInfoModel::Hero(level);
    return row ? Price(row->hero_name) : AlphasInt();
}

AlphasInt Economy::SellPrice(const CfgHeroAttributemain& row)
{
    return TableSellPrice(row.hero_price, row.hero_price_unit);
}

double Economy::UnitIncomeRate(const CfgHeroAttributemain& row)
{
    return TableIncomeRate(row.profit_per_sec, row.profit_per_sec_unit);
}

AlphasInt Economy::UnitIncome(const CfgHeroAttributemain& row)
{
    return TableIncome(row.profit_per_sec, row.profit_per_sec_unit);
}

double Economy::IncomeRate(double profit, float gain, float speed)
{
    // Before the first vehicle sets the speed, vehicles run at the normal one.
    double s = speed > 0.0f ? speed : 1.0;
    // The runway factor is applied here, so `profit` must not already contain it.
    return profit * static_cast<double>(gain) * s * RunwayFactor();
}

AlphasInt Economy::IncomePerSecond(double profit, float gain, float speed)
{
    return RoundedCoins(IncomeRate(profit, gain, speed));
}

AlphasInt Economy::OfflineBands(double hours, double profit)
{
    AlphasInt total;
    for (const auto& row : ::DBConfigManager::Instance().cfgOfflineRewardMgr().list)
    {
        double span = 0.0;
        // At 3 hours, bands 0-2 and 2-4 give spans of 2 and 1; a time equal to min_time earns
        // nothing from that band.
        if (row->min_time < hours && hours < row->max_time)
        {
            span = hours - row->min_time;
        }
        else if (hours >= row->max_time)
        {
            span = row->max_time - row->min_time;
        }
        if (span > 0.0)
        {
            // 10 coins a second at 50 percent for 2 hours is 10 * 50 * 2 * 36 = 36000. Each band
            // drops its own fraction before the sum.
            total += WholeCoins(profit * row->revenue_multiple * span * kPercentHour);
        }
    }
    return total;
}

AlphasInt Economy::OfflinePay(double hours, double profit, float multiplier)
{
    return OfflineBands(hours, profit) * AlphasFloat(multiplier).ToComputeStringInt();
}

} // namespace Com::Orvane::Scripts::Module::Economy
