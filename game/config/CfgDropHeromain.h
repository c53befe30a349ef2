/*
 * Describes a row with an int32_t key type and two text cells, and exposes its columns to generic
 * code through Fields().
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgDropHeromain : public TabRecord<CfgDropHeromain, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_fall_lv = "fall_lv";
    static constexpr const char* COL_probability = "probability";

    int32_t id = 0;
    std::string fall_lv;
    std::string probability;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgDropHeromain::id),
            Field(COL_fall_lv, &CfgDropHeromain::fall_lv),
            Field(COL_probability, &CfgDropHeromain::probability),
        };
    }
    /* Compares the base and all three members, so text differing only in spacing is unequal. */
    bool operator==(const CfgDropHeromain&) const = default;
};
