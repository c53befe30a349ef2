/*
 * Tells the time in ticks of a tenth of a microsecond and converts ticks to and from calendar
 * fields and text. The clock follows the system plus an adjustment until SetUtc or SetLocal pins
 * it; from then on Advance moves the pinned value, until FollowSystem releases it. Parse goes
 * through ToTicks and DaysFromCivil, and Format through ToCivil and CivilFromDays.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last: 2000-02-29 is day 365 of the year that began in March 1999.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates toward zero; the -399 makes negative years round down, which
    // keeps yoe within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468, which gives era 4, year of era 369, day of year
// 306 and month index 10 from March, and so 1970-01-01.
void CivilFromDays(int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2 ? 1 : 0));
}

int64_t SystemUtcTicks()
{
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return Clock::EpochTicks + us * 10;
}

} // namespace

Clock::Clock() : m_offsetSeconds(SystemLocalOffsetSeconds()) {}

int64_t Clock::UtcTicks() const
{
    // While pinned, the adjustment is ignored, so earlier Advance calls on the running clock do
    // not shift a time set afterwards.
    return m_fixed ? m_fixedUtcTicks : SystemUtcTicks() + m_adjustTicks;
}

std::string Clock::LocalText() const
{
    return Format(LocalTicks());
}

void Clock::SetLocal(int64_t localTicks)
{
    // Local time is UTC plus the offset, so the offset comes off again: 12:00 at +7200 seconds is
    // stored as 10:00 UTC.
    SetUtc(localTicks - static_cast<int64_t>(m_offsetSeconds) * TicksPerSecond);
}

void Clock::SetUtc(int64_t utcTicks)
{
    m_fixed = true;
    m_fixedUtcTicks = utcTicks;
}

void Clock::Advance(double seconds)
{
    // Rounds to the nearest tick, and a negative number of seconds moves the clock back.
    auto ticks = static_cast<int64_t>(std::llround(seconds * TicksPerSecond));
    if (m_fixed)
    {
        m_fixedUtcTicks += ticks;
    }
    else
    {
        m_adjustTicks += ticks;
    }
}

void Clock::FollowSystem()
{
    m_fixed = false;
    m_adjustTicks = 0;
}

int Clock::SystemLocalOffsetSeconds()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes daylight saving if it applies at this
    // moment.
    return static_cast<int>(local.tm_gmtoff);
}

int64_t Clock::ToTicks(const CivilTime& t)
{
    int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    return EpochTicks + seconds * TicksPerSecond + static_cast<int64_t>(t.millisecond) * TicksPerMillisecond;
}

CivilTime Clock::ToCivil(int64_t ticks)
{
    int64_t since = ticks - EpochTicks;
    int64_t seconds = since / TicksPerSecond;
    int64_t rem = since % TicksPerSecond;
    // Division truncates toward zero, so times before 1970 leave a negative remainder and must
    // borrow from the next larger unit. One tick before the epoch borrows a second here and a day
    // below, giving 1969-12-31 23:59:59.999.
    if (rem < 0)
    {
        rem += TicksPerSecond;
        --seconds;
    }
    int64_t days = seconds / 86400;
    int64_t sod = seconds % 86400;
    if (sod < 0)
    {
        sod += 86400;
        --days;
    }
    CivilTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(sod / 3600);
    t.minute = static_cast<int>(sod / 60 % 60);
    t.second = static_cast<int>(sod % 60);
    t.millisecond = static_cast<int>(rem / TicksPerMillisecond);
    return t;
}

std::string Clock::Format(int64_t ticks)
{
    auto t = ToCivil(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::optional<int64_t> Clock::Parse(const std::string& text)
{
    CivilTime t;
    char sep = ' ';
    // The number of fields read tells the form: 3 is a date alone, 6 lacks the seconds and 7 is
    // complete. The separator counts as a field and is checked further down.
    int n = std::sscanf(text.c_str(), " %d-%d-%d%c%d:%d:%d", &t.year, &t.month, &t.day, &sep, &t.hour,
                        &t.minute, &t.second);
    if (n == 3)
    {
        t.hour = t.minute = t.second = 0;
    }
    else if (n == 6)
    {
        t.second = 0;
    }
    else if (n != 7)
    {
        // Also accept the slash form "yyyy/MM/dd HH:mm:ss".
        n = std::sscanf(text.c_str(), " %d/%d/%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                        &t.second);
        if (n != 6 && n != 3)
        {
            return std::nullopt;
        }
        if (n == 3)
        {
            t.hour = t.minute = t.second = 0;
        }
    }
    // The slash form passes this test because its first scan stops at the slash, before sep is
    // written, leaving the initial space.
    if ((n >= 6) && sep != ' ' && sep != 'T')
    {
        return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59 || t.year < 1 || t.year > 9999)
    {
        return std::nullopt;
    }
    int64_t ticks = ToTicks(t);
    // Reject dates like 02-31 that roll over into the next month.
    auto back = ToCivil(ticks);
    // 2023-02-31 converts back as March 3, and 3 differs from 31.
    if (back.day != t.day)
    {
        return std::nullopt;
    }
    return ticks;
}

// Returns seconds east of UTC: "+05:30" gives 19800. The sign is read apart from the hours so that
// "-00:30" still gives -1800, and a second sign, as in "+-5:00", fails the h < 0 test.
std::optional<int> Clock::ParseOffset(const std::string& text)
{
    if (text == "Z" || text == "z")
    {
        return 0;
    }
    int h = 0, m = 0;
    char sign = 0;
    if (std::sscanf(text.c_str(), " %c%d:%d", &sign, &h, &m) != 3 || (sign != '+' && sign != '-') || h > 14 ||
        m > 59 || h < 0 || m < 0)
    {
        return std::nullopt;
    }
    int s = h * 3600 + m * 60;
    return sign == '-' ? -s : s;
}

} // namespace engine
