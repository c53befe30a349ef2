/*
 * Describes one user level row: its column names, its fields with their defaults, and the tuple
 * that pairs them.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgUserLevel : public TabRecord<CfgUserLevel, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_level_up_exp = "level_up_exp";
    static constexpr const char* COL_max_plane_num = "max_plane_num";
    static constexpr const char* COL_max_plane_in_run = "max_plane_in_run";
    static constexpr const char* COL_reward_gold = "reward_gold";
    static constexpr const char* COL_level_up_reward_units = "level_up_reward_units";
    static constexpr const char* COL_reward_diamond = "reward_diamond";

    int32_t id = 0;
    int32_t level_up_exp = 0;
    int32_t max_plane_num = 0;
    int32_t max_plane_in_run = 0;
    /* The one float of the row, so it needs the float calls where the other columns use the
       integer ones. */
    float reward_gold = 0.0f;
    int32_t level_up_reward_units = 0;
    int32_t reward_diamond = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgUserLevel::id),
            Field(COL_level_up_exp, &CfgUserLevel::level_up_exp),
            Field(COL_max_plane_num, &CfgUserLevel::max_plane_num),
            Field(COL_max_plane_in_run, &CfgUserLevel::max_plane_in_run),
            Field(COL_reward_gold, &CfgUserLevel::reward_gold),
            Field(COL_level_up_reward_units, &CfgUserLevel::level_up_reward_units),
            Field(COL_reward_diamond, &CfgUserLevel::reward_diamond),
        };
    }
    /* reward_gold is compared exactly, so two values one rounding step apart differ, and a row
       holding NaN is not equal even to itself. */
    bool operator==(const CfgUserLevel&) const = default;
};
