/*
 * Describes a row with an int32_t key and two name strings, and pairs its columns with its
 * members.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgRankName : public TabRecord<CfgRankName, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_name = "name";
    static constexpr const char* COL_last_name = "last_name";

    int32_t id = 0;
    std::string name;
    std::string last_name;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgRankName::id),
            Field(COL_name, &CfgRankName::name),
            Field(COL_last_name, &CfgRankName::last_name),
        };
    }
    /* String comparison is by exact content, so names that differ only in case or spacing make
       rows unequal. */
    bool operator==(const CfgRankName&) const = default;
};
