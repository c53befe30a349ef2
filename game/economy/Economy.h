#pragma once
// The economy in one place: what a lap pays, what a vehicle costs and sells for, what the track
// earns a second, what time away pays, and the one purchase that checks and pays. The board places
// vehicles, the views show these amounts, the simulator and the table checks use the same rules
// (the table-only ones in economy/rules). Amounts are exact big numbers from the rule to the save.
#include "game/economy/rules/UnitRules.h"
#include "game/numbers/AlphasInt.h"

#include <string>

class CfgHeroAttributemain;

namespace Com::Orvane::Scripts::Module::Economy {

class Economy
{
  public:
    // One lap of a level at the income multiplier `gain` and the runway factor `runway`.
    static Core::Utils::AlphasInt LapPay(const CfgHeroAttributemain& row, float gain, double runway);
    // 1 + the equip_value of every runway upgrade owned: each upgrade adds the share it promises.
    static double RunwayFactor();

    // The price charged in coins: the cached price with its fraction dropped (0: never cached).
    static Core::Utils::AlphasInt Price(const std::string& heroName);
    static Core::Utils::AlphasInt Price(int level);
    // What the bin pays for a vehicle of the level.
    static Core::Utils::AlphasInt SellPrice(const CfgHeroAttributemain& row);

    // One vehicle's coins a second, before multipliers: as a rate (what the running vehicles' sum,
    // HeroProfit, adds up) and in whole coins.
    static double UnitIncomeRate(const CfgHeroAttributemain& row);
    static Core::Utils::AlphasInt UnitIncome(const CfgHeroAttributemain& row);
    // The track's coins a second for running vehicles worth `profit` a second at the multipliers
    // (a lap pays the same at any speed, so a faster track pays more a second): the rate, and the
    // whole coins that are shown.
    static double IncomeRate(double profit, float gain, float speed);
    static Core::Utils::AlphasInt IncomePerSecond(double profit, float gain, float speed);

    // What `hours` away pay at `profit` coins a second: each band of the offline table pays its
    // share for the part of the time that falls in it, times the offline multiplier's whole part
    // (1.9 pays once).
    static Core::Utils::AlphasInt OfflineBands(double hours, double profit);
    static Core::Utils::AlphasInt OfflinePay(double hours, double profit, float multiplier);
};

} // namespace Com::Orvane::Scripts::Module::Economy
