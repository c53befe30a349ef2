#pragma once
// Shortened display of amounts: at most six leading digits with one thousands comma and the unit
// suffix of their power of 1000 (`SwitchNum(SwitchUnits(amount))`: 1,234K, 98,765M, 123,456).
// Suffixes come from the current world's CoinUnitSource unless one is passed in.
#include "game/numbers/CoinUnitSource.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Com::Orvane::Core::Utils {

class MeasureUtils
{
  public:
    // Texts of 7 or more characters become their leading ((n - 4) mod 3) + 4 characters and the
    // suffix of row (n - 4) div 3. Without that row the text stays whole: a long exact amount
    // rather than a short one that reads a thousand or a million times too small.
    static std::string SwitchUnits(std::string_view text);
    static std::string SwitchUnits(std::string_view text, const CoinUnitSource* units);
    static std::string SwitchUnits(int64_t value);
    // One "," before the last 3 characters, or before the last 4 or 5 when the text ends in a one-
    // or two-character suffix. Characters are UTF-8 code points, so suffixes need not be ASCII.
    static std::string SwitchNum(std::string_view text);
    // How amounts of 7 or more digits are shown, the player's setting (kept in the store under
    // NotationKey): unit suffixes (1,234K), scientific (1.23e45) or engineering (12.3e6, the exponent a
    // multiple of 3). Shorter amounts read whole in every notation.
    enum class Notation
    {
        Units = 0,
        Scientific = 1,
        Engineering = 2
    };
    static constexpr const char* NotationKey = "NumberNotation";
    static Notation CurrentNotation();
    static void SetNotation(Notation notation);
    // The display of an amount in the player's notation; with unit suffixes SwitchNum(SwitchUnits(text)).
    static std::string ShowAmount(std::string_view text);
    static std::string ShowAmount(int64_t value);
    static std::string ShowAmount(std::string_view text, Notation notation);
    // Three significant digits, truncated as the unit form is, and the power of ten ("1.23e45").
    static std::string ShowExponent(std::string_view digits, bool engineering);
    // The suffix that SwitchUnits appends ("" below 7 characters or without the row).
    static std::string Units(std::string_view text);
    static std::string Units(std::string_view text, const CoinUnitSource* units);
    // The leading digits that SwitchUnits shows, as a number (0 when they are not one).
    static int64_t WithOutUnits(std::string_view text);
    // 10^units * num, truncated; clamped to the 64-bit range, NaN gives 0.
    static int64_t GetNum(double units, double num);
};

} // namespace Com::Orvane::Core::Utils
