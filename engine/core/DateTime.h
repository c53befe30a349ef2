#pragma once
// A wall-clock reading (no time zone attached), in ticks of 100 ns since 0001-01-01, as the game's
// saved times and clock values are.
#include "engine/core/Clock.h"

#include <cstdint>
#include <string>

namespace engine {

struct DateTime
{
    int64_t ticks = 0;

    static DateTime FromTicks(int64_t t) { return DateTime{t}; }
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        return DateTime{Clock::ToTicks(CivilTime{year, month, day, hour, minute, second, 0})};
    }
    CivilTime Civil() const { return Clock::ToCivil(ticks); }
    DateTime AddSeconds(double s) const
    {
        return DateTime{ticks + static_cast<int64_t>(s * Clock::TicksPerSecond)};
    }
    DateTime Date() const { return DateTime{ticks - Mod(ticks, 86400 * Clock::TicksPerSecond)}; }
    double SecondsSince(const DateTime& earlier) const
    {
        return static_cast<double>(ticks - earlier.ticks) / Clock::TicksPerSecond;
    }
    std::string ToString() const { return Clock::Format(ticks); }

    auto operator<=>(const DateTime&) const = default;

  private:
    static int64_t Mod(int64_t a, int64_t b)
    {
        int64_t m = a % b;
        return m < 0 ? m + b : m;
    }
};

} // namespace engine
