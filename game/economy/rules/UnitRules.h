#pragma once
// The coin rules of one vehicle level, from its table values alone: what it costs at the cache fill,
// what it earns a second and a lap, what it sells for, and how a double computed by a rule becomes
// whole coins. They take plain numbers, not table rows, so the table checks below the economy reach
// them without including anything above the tables (see tools/check-includes: economy/rules sits
// between numbers and config).
//
// Every amount of coins comes out exact and unclamped; a rate (coins a second, still to be
// multiplied by boosts) stays a double, as the track multiplies it.
#include "game/numbers/AlphasInt.h"

#include <string_view>

namespace Com::Orvane::Scripts::Module::Economy {

// The whole part of `value`, exactly as the double holds it (2^70 is 1180591620717411303424);
// NaN, infinities and values below 1 are 0 coins.
Core::Utils::AlphasInt WholeCoins(double value);
// `value` rounded half away from zero to whole coins, exactly.
Core::Utils::AlphasInt RoundedCoins(double value);
// An amount as a double, near enough for plots and ratios (never for paying).
double Approximate(const Core::Utils::AlphasInt& amount);

// A table float by its shortest decimal text (0.05f is 0.05), in millionths of a coin, the digits
// past the sixth dropped; 0 for text that is not a number.
Core::Utils::AlphasInt TableMillionths(double tableValue);
Core::Utils::AlphasInt Millionths(std::string_view decimalText);

// The price of a level as the price cache is filled, in millionths: hero_price, and from unit 1 on
// hero_price x 10^(unit + 5) in whole coins (unit 1 is a million, unit 2 ten million).
Core::Utils::AlphasInt TablePriceMillionths(float price, int unit);
// The same in whole coins.
Core::Utils::AlphasInt TablePrice(float price, int unit);

// profit_per_sec x 1000^unit: one vehicle's coins a second before any multiplier.
double TableIncomeRate(float profitPerSec, int unit);
// The same truncated to whole coins.
Core::Utils::AlphasInt TableIncome(float profitPerSec, int unit);

// One lap of a level at the income multiplier `gain` and the runway's factor, rounded.
Core::Utils::AlphasInt TableLapPay(float profitPerSec, float lapSeconds, int unit, float gain, double runway);

// A player level's reward_gold x 1000^units, as the level-up window pays it: in single precision
// while that holds the amount (so 1.5 at units 3 pays 1500000000), the table's whole part shifted
// exactly past it.
Core::Utils::AlphasInt TableLevelReward(float rewardGold, int units);

// What selling a vehicle of the level pays: half of hero_price x 10^unit, truncated.
Core::Utils::AlphasInt TableSellPrice(float price, int unit);

} // namespace Com::Orvane::Scripts::Module::Economy
