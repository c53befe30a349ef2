/*
 * Describes a four-integer row whose column-name constants are shared by text loading, JSON export
 * and Fields().
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgFreeUpgrade : public TabRecord<CfgFreeUpgrade, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_differ_level = "differ_level";
    static constexpr const char* COL_added_level = "added_level";
    static constexpr const char* COL_rate = "rate";

    /* A default-built row is all zeros, so a zero id alone cannot show whether loading happened. */
    int32_t id = 0;
    int32_t differ_level = 0;
    int32_t added_level = 0;
    int32_t rate = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgFreeUpgrade::id),
            Field(COL_differ_level, &CfgFreeUpgrade::differ_level),
            Field(COL_added_level, &CfgFreeUpgrade::added_level),
            Field(COL_rate, &CfgFreeUpgrade::rate),
        };
    }
    /* Memberwise, so rows with equal ids but different rates are unequal. */
    bool operator==(const CfgFreeUpgrade&) const = default;
};
