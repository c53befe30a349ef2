#pragma once
// Clock texts, timestamps and the day test, on the device's local wall clock.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Com::Orvane::Core::Utils {

class TimeUtils
{
  public:
    static constexpr int64_t TicksPerMs = 10000;

    // The device's local time now.
    static engine::DateTime Now();
    static engine::DateTime UtcNow();

    static std::string DateTime2DateTimeStr(const engine::DateTime& dt); // yyyy-MM-dd HH:mm:ss
    static std::string DateTime2DateStr(const engine::DateTime& dt);     // yyyy-MM-dd
    // Parses the form above and the usual date-time forms; nullopt for a text that is not a date.
    static std::optional<engine::DateTime> DateTimeStr2DateTime(const std::string& text);

    // "HH:MM:SS" from an hour up, else "MM:SS"; a negative time: "00:00" when allowZero, else none.
    static std::optional<std::string> GetRemainTime(int64_t sec, bool allowZero);
    static std::optional<std::string> GetRemainTime(const std::string& timeEnd, bool allowZero,
                                                    const engine::DateTime& currentServerDateTime);
    static std::string FormatBy_HHMMSS(int64_t seconds, bool hasHour = true);

    static int64_t GetClientTimeMs();
    static int64_t GetTimeStamp();
    static int64_t GetTimeStamp(const engine::DateTime& dt);
    static engine::DateTime ConvertIntDatetime(int64_t utc);
    static std::optional<engine::DateTime> GetDateTimeByHHMM(const std::string& text);

    static bool CheckFreq(const void* key, int64_t duration);
    // Whether the saved time t lies in an earlier day than now (the day turns at 16:00 UTC of the
    // wall-clock reading, i.e. at midnight of UTC+8).
    static bool CheckDataTime(const engine::DateTime& t);
    static bool CheckDataTime(const engine::DateTime& t, const engine::DateTime& now);

  private:
    struct FreqState
    {
        std::map<const void*, int64_t> _freq_last_times;
    };
};

} // namespace Com::Orvane::Core::Utils
