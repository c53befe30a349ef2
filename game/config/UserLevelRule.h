#pragma once
// How cumulative experience becomes the player level, by the user-level table (the row at position k
// is level k + 1). The level-up module and the economy simulation both ask this one rule, so the pace
// the simulation measures is the pace a player gets.
#include <cstdint>

class CfgUserLevelMgr;

class UserLevelRule
{
  public:
    static constexpr int MaxLevel = 60;

    // The level reached with exp, searching from the row at position `position`: the last row in a
    // run of reached rows from there, 1 when the first row searched is not reached.
    static int MatchLevel(const CfgUserLevelMgr& table, int position, int64_t exp);
    // The level of a player at `level` once the experience is `exp`: unchanged at MaxLevel or below the
    // next level's threshold, else the last row reached, however many thresholds that passes at once.
    static int LevelAfterExp(const CfgUserLevelMgr& table, int level, int64_t exp);
};
