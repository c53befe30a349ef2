#pragma once
// The lucky wheel's rules: the reward rows with their weight ranges, the weighted draw, and the
// refill queue of used free spins (times of the game clock, oldest first, kept in the save).
#include <cstdint>
#include <string>
#include <vector>

class CfgTurntable;

namespace Com::Orvane::Scripts::Module::Turntable {

// One reward row of the wheel.
struct TURNTABLE_INFO
{
    int id = 0;
    std::string rewardName;
    int rewardNum = 0;
    int rewardType = 0;
    int weightNormalLow = 0;
    int weightNormalUP = 0;
    int weightSpecialLow = 0;
    int weightSpecialUp = 0;

    // The row as a JSON object, members in declaration order (for logs).
    std::string ToString() const;
};

class TurntableModel
{
  public:
    static constexpr int LimitLength = 3;
    static constexpr int SpinPrice = 5;
    static constexpr int64_t OneMinute = 60LL * 10'000'000LL;
    // The wheel's own refill time (its template's ResetDeltaTime) until the wheel tells another.
    static constexpr int64_t DefaultResetDelta = 30 * OneMinute;

    static TurntableModel& Instance();
    TurntableModel();

    // A draw over the rows: special weights for free spins, normal ones for bought spins. A number
    // that falls into a gap of the ranges still pays: it takes the row whose range ends last below it.
    const TURNTABLE_INFO* Draw(bool special, int a) const;
    const TURNTABLE_INFO* Draw(bool special) const;

    // The refill queue.
    std::vector<int64_t> Queue() const;
    int Length() const { return static_cast<int>(Queue().size()); }
    // Free spins at hand after the refills that are due have come back.
    int RemainingLength();
    void PushNextTime(int64_t ticks, int limit = LimitLength);
    int64_t PopNextTime();
    int64_t GetNextTime() const;
    int64_t GetNearNextTime();
    int64_t PopNearNextTime();
    int64_t GetResetNextTime(int64_t resetDelta = OneMinute) const;
    static int64_t Now();
    // The time a used free spin takes to come back, as the wheel's template sets it.
    void SetResetDelta(int64_t ticks);
    int64_t ResetDelta() const { return m_resetDelta; }

    std::vector<const CfgTurntable*> tableArray;
    std::vector<TURNTABLE_INFO> TableInfo;
    // The last row drawn this run, for the console.
    const TURNTABLE_INFO* lastResult = nullptr;

  private:
    void SetQueue(const std::vector<int64_t>& queue);
    // The queue as saved, and as the clock allows it (no refill further ahead than its place).
    std::vector<int64_t> StoredQueue() const;
    std::vector<int64_t> HeldToTheClock(std::vector<int64_t> queue) const;
    int64_t m_resetDelta = DefaultResetDelta;
};

} // namespace Com::Orvane::Scripts::Module::Turntable
