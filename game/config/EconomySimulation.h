#pragma once
// A headless play-through of the core loop on the loaded tables, used to check the pacing of the
// data: an attentive player who merges every pair, keeps the track full with the best vehicles,
// buys whenever a slot is free (the level that completes a pair, else the cheapest per merged
// value among the coin-buyable levels) and sells the lowest vehicle when the apron is full of
// singles. Prices, growth, income, experience, capacities and drops follow the game's rules; boosts,
// offline earnings and rewards are left out, so the times are an upper bound.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class EconomySimulation
{
  public:
    struct Result
    {
        std::map<int, double> vehicleLevelAt; // first time (seconds) each vehicle level was reached
        std::map<int, double> playerLevelAt;  // first time each player level was reached
        // Each rise of the player level: the cumulative experience then and the level it gave.
        std::vector<std::pair<int64_t, int>> levelSteps;
    };

    // Runs for at most maxSeconds of play or until the vehicle level stopAt is reached.
    static Result Run(double maxSeconds, int stopAt, uint64_t seed = 1);
};
