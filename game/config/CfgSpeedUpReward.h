/*
 * Describes a row made of three integers, with an int32_t key, and pairs its columns with its
 * members.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgSpeedUpReward : public TabRecord<CfgSpeedUpReward, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_type = "type";
    static constexpr const char* COL_num = "num";

    int32_t id = 0;
    /* Stored as a bare integer with no range check, so code that switches on it needs a branch for
       unknown values. */
    int32_t type = 0;
    int32_t num = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgSpeedUpReward::id),
            Field(COL_type, &CfgSpeedUpReward::type),
            Field(COL_num, &CfgSpeedUpReward::num),
        };
    }
    bool operator==(const CfgSpeedUpReward&) const = default;
};
