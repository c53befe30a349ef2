#pragma once
// A vehicle of one of the two highest levels on the apron is not sold on one careless drop: the
// first drop onto SELL only warns, and a second drop of the same vehicle within ConfirmSeconds sells.
#include <cstdint>

class SellGuard
{
  public:
    static constexpr double ConfirmSeconds = 5.0;

    // True when the vehicle of `level` parked in slot `slot` may be sold now; otherwise the player is
    // told to drop it again and the next drop within the time counts.
    static bool Confirmed(uint32_t slot, int level);

    // What the world keeps between the two drops.
    struct State
    {
        uint32_t slot = 0;
        int level = 0;
        double askedAt = -1.0;
    };
};
