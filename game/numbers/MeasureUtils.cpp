/*
 * Turns amounts into short display text by cutting and joining characters, so the text overloads
 * take amounts longer than 64 bits. ShowAmount picks the form: with unit suffixes the text runs
 * through SwitchUnits, which cuts it and appends a suffix, and then SwitchNum, which puts in the
 * comma; otherwise ShowExponent writes it. SwitchUnits, Units and WithOutUnits share ShownDigits
 * and UnitIndex, so the suffix and the leading number they give belong together. The chosen
 * notation is kept in the current world's store.
 */
#include "game/numbers/MeasureUtils.h"

#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Com::Orvane::Core::Utils {

namespace {

constexpr size_t kShortenFrom = 7;

// Gives 4, 5 or 6, and ShownDigits(n) + 3 * UnitIndex(n) == n, so what is cut off is whole groups
// of three: 7 gives 4 and row 1, 9 gives 6 and row 1, 10 gives 4 and row 2. n must be at least 4,
// as n - 4 is unsigned and would wrap.
size_t ShownDigits(size_t n)
{
    return (n - 4) % 3 + 4;
}
int64_t UnitIndex(size_t n)
{
    return static_cast<int64_t>((n - 4) / 3);
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string MeasureUtils::SwitchUnits(std::string_view text)
{
    return SwitchUnits(text, CoinUnitSource::Current());
}

std::string MeasureUtils::SwitchUnits(std::string_view text, const CoinUnitSource* units)
{
    // A minus sign counts as a character but only widens the shown part: "-1234567" has 8, keeps
    // "-1234" and takes row 1, just as "1234567" does.
    size_t n = text.size();
    if (n < kShortenFrom)
    {
        return std::string(text);
    }
    const std::string* suffix = units ? units->Suffix(UnitIndex(n)) : nullptr;
    if (!suffix)
    {
        return std::string(text);
    }
    std::string shown(text.substr(0, ShownDigits(n)));
    shown += *suffix;
    return shown;
}

std::string MeasureUtils::SwitchUnits(int64_t value)
{
    return SwitchUnits(std::to_string(value));
}

std::string MeasureUtils::SwitchNum(std::string_view text)
{
    // Byte offsets of the last five code points, from the end.
    std::vector<size_t> starts;
    for (size_t i = text.size(); i-- > 0 && starts.size() < 5;)
    {
        if (!IsContinuationByte(text[i]))
        {
            starts.push_back(i);
        }
    }
    if (starts.size() < 4)
    {
        return std::string(text);
    }
    // Needs fromEnd < starts.size(). The entry before it in starts is where the following code
    // point begins, and so where this one ends.
    auto isDigitAt = [&](size_t fromEnd) {
        size_t at = starts[fromEnd];
        size_t end = fromEnd == 0 ? text.size() : starts[fromEnd - 1];
        return end - at == 1 && IsDigit(text[at]);
    };
    // "123456" ends in two digits, gives 3 and becomes "123,456"; "1234K" gives 4 and "1,234K"; a
    // two-character suffix leaves 5.
    size_t before = 5;
    if (isDigitAt(0) && isDigitAt(1))
    {
        before = 3;
    }
    else if (isDigitAt(1))
    {
        before = 4;
    }
    // No comma at the very front, nor between a minus sign and the digits.
    size_t signLength = !text.empty() && text[0] == '-' ? 1 : 0;
    if (starts.size() < before || starts[before - 1] <= signLength)
    {
        return std::string(text);
    }
    size_t at = starts[before - 1];
    std::string out(text.substr(0, at));
    out += ',';
    out += text.substr(at);
    return out;
}

MeasureUtils::Notation MeasureUtils::CurrentNotation()
{
    engine::World* world = engine::World::CurrentOrNull();
    int stored = world ? world->Store().GetInt(NotationKey, 0) : 0;
    // A value the game never wrote reads as the default.
    return stored == 1 ? Notation::Scientific : stored == 2 ? Notation::Engineering : Notation::Units;
}

// Does nothing without a current world, where CurrentNotation answers Units.
void MeasureUtils::SetNotation(Notation notation)
{
    if (engine::World* world = engine::World::CurrentOrNull())
    {
        world->Store().SetInt(NotationKey, static_cast<int>(notation));
    }
}

std::string MeasureUtils::ShowAmount(std::string_view text)
{
    return ShowAmount(text, CurrentNotation());
}

std::string MeasureUtils::ShowAmount(int64_t value)
{
    return ShowAmount(std::to_string(value));
}

std::string MeasureUtils::ShowAmount(std::string_view text, Notation notation)
{
    std::string_view digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
    // The exponent is taken from the number of digits, so a leading zero or a foreign character
    // would falsify it; such texts take the unit path.
    if (notation == Notation::Units || !allDigits || digits.size() < kShortenFrom || digits[0] == '0')
    {
        return SwitchNum(SwitchUnits(text));
    }
    std::string sign(text.size() > digits.size() ? "-" : "");
    return sign + ShowExponent(digits, notation == Notation::Engineering);
}

std::string MeasureUtils::ShowExponent(std::string_view digits, bool engineering)
{
    // digits must not be empty, or this wraps.
    size_t exponent = digits.size() - 1;
    size_t whole = 1;
    // Engineering moves exponent % 3 more digits ahead of the point: 12345678 has exponent 7, so
    // whole becomes 2, the exponent 6 and the text "12.3e6".
    if (engineering)
    {
        whole += exponent % 3;
        exponent -= exponent % 3;
    }
    std::string out(digits.substr(0, whole));
    // Three significant digits in all; "123e6" needs no point.
    if (whole < 3)
    {
        out += '.';
        out += digits.substr(whole, 3 - whole);
    }
    out += 'e';
    out += std::to_string(exponent);
    return out;
}

std::string MeasureUtils::Units(std::string_view text)
{
    return Units(text, CoinUnitSource::Current());
}

std::string MeasureUtils::Units(std::string_view text, const CoinUnitSource* units)
{
    size_t n = text.size();
    if (n < kShortenFrom || !units)
    {
        return {};
    }
    const std::string* suffix = units->Suffix(UnitIndex(n));
    return suffix ? *suffix : std::string();
}

int64_t MeasureUtils::WithOutUnits(std::string_view text)
{
    std::string_view shown = text.size() < kShortenFrom ? text : text.substr(0, ShownDigits(text.size()));
    int64_t value = 0;
    auto result = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // from_chars stops at the first foreign character without an error, so "12a4" would read as 12
    // if the end were not checked.
    if (result.ec != std::errc() || result.ptr != shown.data() + shown.size())
    {
        return 0;
    }
    return value;
}

int64_t MeasureUtils::GetNum(double units, double num)
{
    double value = std::pow(10.0, units) * num;
    // An infinite power times 0 is NaN, and casting NaN to an integer is undefined.
    if (std::isnan(value))
    {
        return 0;
    }
    // 2^63 is exact as a double; anything at or above it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
    {
        return std::numeric_limits<int64_t>::max();
    }
    // -2^63 itself fits, hence < here but >= above.
    if (value < -kLimit)
    {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

} // namespace Com::Orvane::Core::Utils
