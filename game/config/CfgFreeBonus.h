/*
 * Holds one row of two integers and a text cell, with Fields() listing the same columns for code
 * that walks them generically.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgFreeBonus : public TabRecord<CfgFreeBonus, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_type = "type";
    static constexpr const char* COL_probability = "probability";

    /* Integers start at zero, giving a fresh row defined values before loading. */
    int32_t id = 0;
    int32_t type = 0;
    std::string probability;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgFreeBonus::id),
            Field(COL_type, &CfgFreeBonus::type),
            Field(COL_probability, &CfgFreeBonus::probability),
        };
    }
    bool operator==(const CfgFreeBonus&) const = default;
};
