/*
 * Defines an eight-column buff row with in-class defaults, name constants and a member-pointer
 * list. Text and JSON depend on the constants, while Fields() gives generic code the same
 * name-to-member mapping without an instance.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgGainBuffmain : public TabRecord<CfgGainBuffmain, int32_t>
{
  public:
    /* Each COL_ literal doubles as table header and JSON key, so editing one affects both. */
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_buff_name = "buff_name";
    static constexpr const char* COL_buff_type = "buff_type";
    static constexpr const char* COL_buff_level = "buff_level";
    static constexpr const char* COL_buff_value = "buff_value";
    static constexpr const char* COL_buff_cost_level = "buff_cost_level";
    static constexpr const char* COL_buff_cost_num = "buff_cost_num";
    static constexpr const char* COL_picture_name = "picture_name";

    int32_t id = 0;
    std::string buff_name;
    int32_t buff_type = 0;
    int32_t buff_level = 0;
    float buff_value = 0.0f;
    int32_t buff_cost_level = 0;
    int32_t buff_cost_num = 0;
    std::string picture_name;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgGainBuffmain::id),
            Field(COL_buff_name, &CfgGainBuffmain::buff_name),
            Field(COL_buff_type, &CfgGainBuffmain::buff_type),
            Field(COL_buff_level, &CfgGainBuffmain::buff_level),
            Field(COL_buff_value, &CfgGainBuffmain::buff_value),
            Field(COL_buff_cost_level, &CfgGainBuffmain::buff_cost_level),
            Field(COL_buff_cost_num, &CfgGainBuffmain::buff_cost_num),
            Field(COL_picture_name, &CfgGainBuffmain::picture_name),
        };
    }
    /* Every member takes part. buff_value is compared without tolerance, so even a last-bit
       rounding difference makes rows unequal. */
    bool operator==(const CfgGainBuffmain&) const = default;
};
