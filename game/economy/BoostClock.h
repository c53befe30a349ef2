#pragma once
// The two timed boosts on the game clock: the speed boost (the speed-up screen and its rewards) and
// the income boost (rewards). The clock alone counts their seconds down, once a second of game time,
// and keeps each one's end time in the save from the moment it starts or changes, so a kill loses
// neither; the track derives its multipliers from whether a boost runs (TrackIncome), and the main
// page only shows the time left.
//
// The seconds left are PlayerInfoModel::RoleSpeedTime and RoleGainTime (the console shows and sets
// them there); the clock is their one writer in the game.
#include "engine/core/Delegate.h"

#include <string>

namespace Com::Orvane::Scripts::Module::Economy {

class BoostClock
{
  public:
    static BoostClock& Instance();

    float SpeedSeconds() const;
    float GainSeconds() const;
    bool SpeedRunning() const { return SpeedSeconds() > 0.0f; }
    bool GainRunning() const { return GainSeconds() > 0.0f; }

    // A speed boost of `seconds` from now: boosts do not stack, a new one replaces the time left.
    void StartSpeed(float seconds);
    // The income boost runs `seconds` from now (a reward passes what is left plus its own).
    void StartGain(float seconds);
    // Restarts the boosts whose saved end times lie ahead: the speed boost at start and after the
    // game was in the background (time away counts against it), the income boost at start.
    void RestoreSpeed();
    void RestoreGain();
    // Writes both end times from the seconds left now (at a pause or a quit, where the game clock
    // stopped counting).
    void SaveEnds();

    // Told after a boost starts (a replacement included), each second it counts, and when it ends.
    engine::Delegate<> OnSpeedStarted, OnSpeedTick, OnSpeedEnded;
    engine::Delegate<> OnGainStarted, OnGainEnded;

  private:
    // Counts `seconds` down from now, the saved end time left as it is.
    void RunSpeed(float seconds);
    void RunGain(float seconds);
    void SpeedTick();
    void GainTick();
    int m_speedTick = 0;
    int m_gainTick = 0;
};

} // namespace Com::Orvane::Scripts::Module::Economy
