/*
 * Reads the world's clock and turns ticks into texts, timestamps and day tests. DateTime values
 * carry no time zone here, so callers must not mix local and UTC readings. Units differ as well:
 * the GetTimeStamp without arguments gives UTC milliseconds, the one taking a DateTime gives
 * seconds. CheckFreq alone keeps state, in a map held by the current world.
 */
#include "game/core/TimeUtils.h"

#include "engine/core/World.h"

#include <cmath>
#include <cstdio>

namespace Com::Orvane::Core::Utils {
namespace {

std::string Two(int64_t v)
{
    // The width pads but never cuts: 5 gives "05" and 100 hours give "100". The buffer holds any
    // 64-bit value.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

// Round half to even, as the platform's default rounding does.
int64_t RoundEven(double v)
{
    double r = std::nearbyint(v);
    return static_cast<int64_t>(r);
}

} // namespace

engine::DateTime TimeUtils::Now()
{
    return {engine::World::Current().GetClock().LocalTicks()};
}
engine::DateTime TimeUtils::UtcNow()
{
    return {engine::World::Current().GetClock().UtcTicks()};
}

std::string TimeUtils::DateTime2DateTimeStr(const engine::DateTime& dt)
{
    return engine::Clock::Format(dt.ticks);
}

std::string TimeUtils::DateTime2DateStr(const engine::DateTime& dt)
{
    return engine::Clock::Format(dt.ticks).substr(0, 10);
}

std::optional<engine::DateTime> TimeUtils::DateTimeStr2DateTime(const std::string& text)
{
    auto ticks = engine::Clock::Parse(text);
    if (!ticks)
    {
        return std::nullopt;
    }
    return engine::DateTime{*ticks};
}

std::optional<std::string> TimeUtils::GetRemainTime(int64_t sec, bool allowZero)
{
    // allowZero matters only below zero; exactly 0 s gives "00:00" either way.
    if (sec < 0)
    {
        if (allowZero)
        {
            return std::string("00:00");
        }
        return std::nullopt;
    }
    // 3599 gives "59:59", 3725 gives "01:02:05".
    if (sec >= 3600)
    {
        return Two(sec / 3600) + ":" + Two(sec / 60 % 60) + ":" + Two(sec % 60);
    }
    return Two(sec / 60) + ":" + Two(sec % 60);
}

std::optional<std::string> TimeUtils::GetRemainTime(const std::string& timeEnd, bool allowZero,
                                                    const engine::DateTime& currentServerDateTime)
{
    auto end = DateTimeStr2DateTime(timeEnd);
    if (!end)
    {
        return allowZero ? std::optional<std::string>("00:00") : std::nullopt;
    }
    // Floor rather than a plain cast: half a second past the end becomes -1 and counts as over,
    // where a cast would give 0.
    auto seconds = static_cast<int64_t>(std::floor(end->SecondsSince(currentServerDateTime)));
    return GetRemainTime(seconds, allowZero);
}

std::string TimeUtils::FormatBy_HHMMSS(int64_t seconds, bool hasHour)
{
    if (seconds < 0)
    {
        seconds = 0;
    }
    if (hasHour)
    {
        return Two(seconds / 3600) + ":" + Two(seconds / 60 % 60) + ":" + Two(seconds % 60);
    }
    // Without hours they are dropped, not folded into the minutes.
    return Two(seconds / 60 % 60) + ":" + Two(seconds % 60);
}

int64_t TimeUtils::GetClientTimeMs()
{
    return engine::World::Current().GetClock().LocalTicks() / TicksPerMs;
}

int64_t TimeUtils::GetTimeStamp()
{
    double ms =
        static_cast<double>(engine::World::Current().GetClock().UtcTicks() - engine::Clock::EpochTicks) /
        static_cast<double>(TicksPerMs);
    return RoundEven(ms);
}

int64_t TimeUtils::GetTimeStamp(const engine::DateTime& dt)
{
    // Counts the seconds of the reading as it stands, with no zone offset taken off. A local
    // DateTime thus gives local seconds: ConvertIntDatetime(0) at an offset of 3600 s comes back
    // as 3600.
    double s = static_cast<double>(dt.ticks - engine::Clock::EpochTicks) / engine::Clock::TicksPerSecond;
    return RoundEven(s);
}

engine::DateTime TimeUtils::ConvertIntDatetime(int64_t utc)
{
    const auto& clock = engine::World::Current().GetClock();
    return {engine::Clock::EpochTicks + (utc + clock.LocalOffsetSeconds()) * engine::Clock::TicksPerSecond};
}

std::optional<engine::DateTime> TimeUtils::GetDateTimeByHHMM(const std::string& text)
{
    int h = -1, m = -1;
    char tail = 0;
    // The extra %c catches trailing characters: "9:30" fills two fields and passes, "9:30x" fills
    // three and is refused.
    if (std::sscanf(text.c_str(), "%d:%d%c", &h, &m, &tail) != 2 || h < 0 || h > 23 || m < 0 || m > 59)
    {
        return std::nullopt;
    }
    // The result is on today's local date, even if that time has already gone by.
    return Now().Date().AddSeconds(h * 3600.0 + m * 60.0);
}

bool TimeUtils::CheckFreq(const void* key, int64_t duration)
{
    // Keys are compared by address and never read through. The duration is in milliseconds.
    auto& times = engine::World::Current().Get<FreqState>()._freq_last_times;
    int64_t now = GetClientTimeMs();
    auto it = times.find(key);
    int64_t last = it == times.end() ? 0 : it->second;
    // The gap must be longer than the duration, not equal to it. A refused call leaves the stored
    // time alone, so repeated calls do not prolong the wait.
    if (now - last > duration)
    {
        times[key] = now;
        return true;
    }
    return false;
}

bool TimeUtils::CheckDataTime(const engine::DateTime& t)
{
    return CheckDataTime(t, Now());
}

bool TimeUtils::CheckDataTime(const engine::DateTime& t, const engine::DateTime& now)
{
    int64_t a = GetTimeStamp(t);
    int64_t b = GetTimeStamp(now);
    // A saved time more than a day ahead of now counts as another day; the sum below would be
    // negative or small for it and answer false.
    if (a - b > 86400)
    {
        return true;
    }
    // 28800 s = 8 h: the day boundary sits at midnight of UTC+8 on the wall-clock reading.
    int64_t mod = (a + 28800) % 86400;
    // The remainder is negative for readings far enough before 1970; this brings it back into 0 to
    // 86399.
    if (mod < 0)
    {
        mod += 86400;
    }
    // Seconds into t's day plus the time since t. For t at 15:00, mod is 54000 + 28800 = 82800;
    // two hours later the sum is 90000, a new day. One hour later it is exactly 86400, which still
    // counts as the same day.
    return mod + (b - a) > 86400;
}

} // namespace Com::Orvane::Core::Utils
