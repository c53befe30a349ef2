/*
 * Describes a row holding a time range and an integer multiple, and pairs its columns with its
 * members.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgOfflineReward : public TabRecord<CfgOfflineReward, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_min_time = "min_time";
    static constexpr const char* COL_max_time = "max_time";
    static constexpr const char* COL_revenue_multiple = "revenue_multiple";

    int32_t id = 0;
    /* Nothing in this class enforces min_time <= max_time or says whether the ends are inclusive;
       both values are stored as loaded. */
    int32_t min_time = 0;
    int32_t max_time = 0;
    int32_t revenue_multiple = 0;

    /* Entries follow the same order as the binary read and write calls, which makes the two easy
       to compare when a column is added. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgOfflineReward::id),
            Field(COL_min_time, &CfgOfflineReward::min_time),
            Field(COL_max_time, &CfgOfflineReward::max_time),
            Field(COL_revenue_multiple, &CfgOfflineReward::revenue_multiple),
        };
    }
    bool operator==(const CfgOfflineReward&) const = default;
};
