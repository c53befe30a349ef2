#pragma once
// What the track pays: the speed and income multipliers of every running vehicle, which it alone
// writes (from the player's bought factors and the boosts that run, BoostClock), paying a lap
// and the coins a second that the running vehicles earn at those multipliers.
#include "game/numbers/AlphasInt.h"

#include <cstdint>

class CfgHeroAttributemain;

class TrackIncome
{
  public:
    static TrackIncome& Instance();

    // A running speed boost adds this to the speed factor; a running income boost multiplies the
    // income factor by this.
    static constexpr float SpeedBoostBonus = 0.5f;
    static constexpr float GainBoostFactor = 5.0f;

    // The multipliers follow the player's saved speed and income factors and the boosts from then
    // on, so a bought buff pays from the next lap (a running boost stays on top); a boost's start
    // and end tell the track (SpeedEvent.UPDATE). Called once at start-up, before anything else
    // subscribes to those factors or the boosts.
    static void Install();
    // The multipliers as the main page starts them: a saved income factor of 0 becomes 1.
    void Start();
    // Re-derives a multiplier from its factor and the boost of its kind, if one runs.
    void FollowSpeed();
    void FollowGain();

    // Speed multiplier of all track vehicles.
    float runSpeed = 0.0f;
    // Income multiplier of every lap.
    float gainReward = 0.0f;
    // Laps paid since launch.
    int64_t lapsPaid = 0;

    // Pays one lap of a level into the coins at the current multipliers (Economy::LapPay) and
    // answers what it paid.
    Com::Orvane::Core::Utils::AlphasInt PayLap(const CfgHeroAttributemain& row);
    // The running vehicles' income a second at the current multipliers (Economy::IncomeRate), and
    // in the whole coins shown.
    double IncomePerSecond() const;
    Com::Orvane::Core::Utils::AlphasInt IncomePerSecondShown() const;
};
