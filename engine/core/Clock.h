#pragma once
// The device wall clock: local time, UTC and the local offset, in ticks (100 ns since 0001-01-01)
// and in epoch seconds. It either follows the system clock or is fixed by hand; either way tests and
// the console can move it, which is how time passing while the game is closed is played out.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct CivilTime
{
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock
{
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMillisecond = 10'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t EpochTicks = 621'355'968'000'000'000;

    // Follows the system clock with the system's local offset.
    Clock();

    int64_t UtcTicks() const;
    int64_t LocalTicks() const { return UtcTicks() + static_cast<int64_t>(m_offsetSeconds) * TicksPerSecond; }
    int LocalOffsetSeconds() const { return m_offsetSeconds; }
    double UtcEpochSeconds() const { return static_cast<double>(UtcTicks() - EpochTicks) / TicksPerSecond; }
    CivilTime LocalNow() const { return ToCivil(LocalTicks()); }
    std::string LocalText() const; // "yyyy-MM-dd HH:mm:ss"

    // Fixes the clock at a local time; it then moves only by Advance (or with game time, see below).
    void SetLocal(int64_t localTicks);
    void SetUtc(int64_t utcTicks);
    void SetLocalOffset(int seconds) { m_offsetSeconds = seconds; }
    void Advance(double seconds);
    // Returns to following the system clock, keeping no adjustment.
    void FollowSystem();
    bool IsFixed() const { return m_fixed; }

    // A fixed clock can follow game time (headless runs: one second of play is one second of wall time).
    void SetFollowsGameTime(bool follows) { m_followsGameTime = follows; }
    bool FollowsGameTime() const { return m_followsGameTime; }

    static int SystemLocalOffsetSeconds();
    static int64_t ToTicks(const CivilTime& t);
    static CivilTime ToCivil(int64_t ticks);
    static std::string Format(int64_t ticks); // "yyyy-MM-dd HH:mm:ss"
    // Parses "yyyy-MM-dd HH:mm:ss" (also with 'T', with or without seconds, or a date alone).
    static std::optional<int64_t> Parse(const std::string& text);
    // Parses "+HH:MM" / "-HH:MM" / "Z".
    static std::optional<int> ParseOffset(const std::string& text);

  private:
    bool m_fixed = false;
    bool m_followsGameTime = false;
    int64_t m_fixedUtcTicks = 0;
    int64_t m_adjustTicks = 0;
    int m_offsetSeconds = 0;
};

} // namespace engine
