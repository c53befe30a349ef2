/*
 * Describes a row with an int32_t key and two text columns, and lists its column-to-member pairs
 * for generic code.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgHighDropHeromain : public TabRecord<CfgHighDropHeromain, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_drophero_level = "drophero_level";
    static constexpr const char* COL_random = "random";

    int32_t id = 0;
    std::string drophero_level;
    std::string random;

    /* The member pointers carry the column types, so changing a member's type also changes the
       type seen through this list. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgHighDropHeromain::id),
            Field(COL_drophero_level, &CfgHighDropHeromain::drophero_level),
            Field(COL_random, &CfgHighDropHeromain::random),
        };
    }
    bool operator==(const CfgHighDropHeromain&) const = default;
};
