/*
 * Describes one time price row: column names, the fields that hold their values, and a tuple that
 * pairs both for generic code.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgTimePrice : public TabRecord<CfgTimePrice, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_time_hour = "time_hour";
    static constexpr const char* COL_time_type = "time_type";
    static constexpr const char* COL_diamond_price = "diamond_price";
    static constexpr const char* COL_diamond_increase = "diamond_increase";
    static constexpr const char* COL_time_pic = "time_pic";

    /* Numbers start at zero, so a row that was never read cannot be told from one that holds
       zeros. */
    int32_t id = 0;
    int32_t time_hour = 0;
    int32_t time_type = 0;
    int32_t diamond_price = 0;
    int32_t diamond_increase = 0;
    std::string time_pic;

    /* Each pair must name the matching column and field: time_hour and time_type are both int32_t,
       so a mix-up would still compile. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgTimePrice::id),
            Field(COL_time_hour, &CfgTimePrice::time_hour),
            Field(COL_time_type, &CfgTimePrice::time_type),
            Field(COL_diamond_price, &CfgTimePrice::diamond_price),
            Field(COL_diamond_increase, &CfgTimePrice::diamond_increase),
            Field(COL_time_pic, &CfgTimePrice::time_pic),
        };
    }
    bool operator==(const CfgTimePrice&) const = default;
};
