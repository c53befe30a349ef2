#pragma once
// What the track pays: the speed and income multipliers of every running vehicle (set by the main
// page as boosts start and end), one lap's pay of a level, and the coins a second that the running
// vehicles earn at those multipliers.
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

    // The multipliers follow the player's saved speed and income factors from then on, so a bought
    // buff pays from the next lap (the page's boosts stay on top). Called once at start-up, before
    // anything else subscribes to those factors.
    static void Install();
    // Re-derives a multiplier from its factor and the boost of its kind, if one runs.
    void FollowSpeed();
    void FollowGain();

    // Speed multiplier of all track vehicles.
    float runSpeed = 0.0f;
    // Income multiplier of every lap.
    float gainRawerd = 0.0f;
    // Laps paid since launch.
    int64_t lapsPaid = 0;

    // One lap of a level at the income multiplier `gain` and the runway's factor.
    static int64_t LapPay(const CfgHeroAttributemain& row, float gain, double runway = 1.0);
    // 1 + the equip_value of every runway upgrade owned: each upgrade adds the share it promises.
    static double RunwayFactor();
    // Pays one lap of a level into the coins at the current income multiplier.
    void PayLap(const CfgHeroAttributemain& row);
    // The running vehicles' income a second as the track pays it: a lap pays the same at any
    // speed, so a faster track pays more a second.
    double IncomePerSecond() const;
};
