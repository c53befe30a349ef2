/*
 * Describes one turntable row and pairs its column names with its fields for code that handles
 * tables generically.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgTurntable : public TabRecord<CfgTurntable, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_reward_name = "reward_name";
    static constexpr const char* COL_reward_type = "reward_type";
    static constexpr const char* COL_reward_num = "reward_num";
    static constexpr const char* COL_weight_normal = "weight_normal";
    static constexpr const char* COL_weight_special = "weight_special";

    int32_t id = 0;
    std::string reward_name;
    int32_t reward_type = 0;
    int32_t reward_num = 0;
    /* Both weights are strings, unlike reward_num; code that needs numbers has to parse them. */
    std::string weight_normal;
    std::string weight_special;

    /* The pairs hold member pointers, not values, so one tuple serves every row and no object is
       needed to call this. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgTurntable::id),
            Field(COL_reward_name, &CfgTurntable::reward_name),
            Field(COL_reward_type, &CfgTurntable::reward_type),
            Field(COL_reward_num, &CfgTurntable::reward_num),
            Field(COL_weight_normal, &CfgTurntable::weight_normal),
            Field(COL_weight_special, &CfgTurntable::weight_special),
        };
    }
    bool operator==(const CfgTurntable&) const = default;
};
