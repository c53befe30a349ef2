#include "game/economy/rules/UnitRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Com::Orvane::Scripts::Module::Economy {

using Core::Utils::AlphasInt;

namespace {

// Prices count in millionths of a coin.
constexpr size_t kFractionDigits = 6;

AlphasInt Million()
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

} // namespace

AlphasInt WholeCoins(double value)
{
    if (!std::isfinite(value) || value < 1.0)
    {
        return AlphasInt();
    }
    double whole = std::trunc(value);
    // Below 2^63 the cast is exact; above it the double is a 53-bit whole number times a power of two.
    if (whole < 9223372036854775808.0)
    {
        return AlphasInt(static_cast<int64_t>(whole));
    }
    int exponent = 0;
    double mantissa = std::frexp(whole, &exponent);
    AlphasInt out(static_cast<int64_t>(std::ldexp(mantissa, 53)));
    for (int shift = exponent - 53; shift > 0; shift -= 62)
    {
        out = out * AlphasInt(int64_t{1} << std::min(shift, 62));
    }
    return out;
}

AlphasInt RoundedCoins(double value)
{
    return WholeCoins(std::round(value));
}

double Approximate(const AlphasInt& amount)
{
    return std::strtod(amount.Body().c_str(), nullptr);
}

AlphasInt Millionths(std::string_view text)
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

AlphasInt TableMillionths(double tableValue)
{
    return std::isfinite(tableValue) ? Millionths(Shortest(tableValue)) : AlphasInt();
}

AlphasInt TablePriceMillionths(float price, int unit)
{
    AlphasInt out = TableMillionths(price);
    if (unit >= 1)
    {
        // The price exponent is unit + 5: unit 1 is a million, unit 2 ten million. Whole coins.
        AlphasInt power(int64_t{1});
        for (int i = 0; i < unit + 5; ++i)
        {
            power = power * AlphasInt(int64_t{10});
        }
        out = out * power / Million() * Million();
    }
    return out;
}

AlphasInt TablePrice(float price, int unit)
{
    return TablePriceMillionths(price, unit) / Million();
}

double TableIncomeRate(float profitPerSec, int unit)
{
    double p = profitPerSec;
    return unit == 0 ? p : p * std::pow(1000.0, unit);
}

AlphasInt TableIncome(float profitPerSec, int unit)
{
    // NOTE: the double rate truncated, as income has always been counted (0.7 at unit 1 is 699 a
    // second); past 2^53 that is the double's own exact value.
    return WholeCoins(TableIncomeRate(profitPerSec, unit));
}

AlphasInt TableLapPay(float profitPerSec, float lapSeconds, int unit, float gain, double runway)
{
    // The lap's own product in single precision, the rest in double, as the pay has always been.
    float lap = profitPerSec * lapSeconds;
    return RoundedCoins(std::pow(1000.0, unit) * static_cast<double>(lap) * gain * runway);
}

AlphasInt TableLevelReward(float rewardGold, int units)
{
    float gold = rewardGold * std::pow(1000.0f, static_cast<float>(units));
    if (std::isfinite(gold))
    {
        return gold >= 1.0f ? AlphasInt(std::trunc(gold)) : AlphasInt();
    }
    return AlphasInt(std::trunc(rewardGold)) *
           AlphasInt("1" + std::string(3 * static_cast<size_t>(std::max(0, units)), '0'));
}

AlphasInt TableSellPrice(float price, int unit)
{
    // NOTE: 10^unit, not the buy price's 10^(unit + 5): the bin is there to clear the apron, not to
    // refund a purchase, so from unit 1 on a sale returns a token beside the price (level 20, 1.59 at
    // unit 3, costs 159 million and sells for 795). Saves and players have always been paid this.
    return WholeCoins(static_cast<double>(price) * std::pow(10.0, unit) * 0.5);
}

} // namespace Com::Orvane::Scripts::Module::Economy
