/*
 * Declares a three-integer row and links each column name to its member for both named loading and
 * generic traversal.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgGoods : public TabRecord<CfgGoods, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_max_plane_num = "max_plane_num";
    static constexpr const char* COL_level_up_exp = "level_up_exp";

    int32_t id = 0;
    int32_t max_plane_num = 0;
    int32_t level_up_exp = 0;

    /* Listed in the same order as the binary calls, though those calls do not consult this list. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgGoods::id),
            Field(COL_max_plane_num, &CfgGoods::max_plane_num),
            Field(COL_level_up_exp, &CfgGoods::level_up_exp),
        };
    }
    bool operator==(const CfgGoods&) const = default;
};
