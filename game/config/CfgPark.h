/*
 * Describes a row with two integers and a text column, and pairs its column names with its
 * members.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgPark : public TabRecord<CfgPark, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_number = "number";
    static constexpr const char* COL_type = "type";

    int32_t id = 0;
    int32_t number = 0;
    /* A string here, whereas the type columns of CfgSpeedUpReward and CfgSystemUnlock are
       integers. */
    std::string type;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgPark::id),
            Field(COL_number, &CfgPark::number),
            Field(COL_type, &CfgPark::type),
        };
    }
    bool operator==(const CfgPark&) const = default;
};
