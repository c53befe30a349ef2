#pragma once
// The exchange of coins into the exchange currency at a rate the currency level lowers:
// (1 - level) x 10000 coins a unit, rounded to whole coins and never below 1 (a level of 1 or more
// would otherwise make units free, or divide by zero).
#include "game/numbers/AlphasInt.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Com::Orvane::Scripts::Module::Currency {

class CurrencyModel
{
  public:
    static constexpr int BaseRatio = 10000;

    // Coins a unit costs at the player's currency level.
    static int64_t Ratio();
    static int64_t RatioAt(float currencyLevel);
    // The most units the coins buy, no more than the currency can still hold (64 bits).
    static Core::Utils::AlphasInt MaxChangeNum();
    // The coins `amount` units cost, exact.
    static Core::Utils::AlphasInt Cost(int64_t amount);
    // A typed amount: a whole number from 1 up to what 64 bits hold, blanks around it allowed.
    static std::optional<int64_t> ParseAmount(std::string_view text);
    // Pays the coins and adds the units in one frame; false (with "Shortage of Coins") when the
    // coins do not cover them, and nothing changes.
    static bool Exchange(int64_t amount);
};

} // namespace Com::Orvane::Scripts::Module::Currency
