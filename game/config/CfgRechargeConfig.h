/*
 * Describes one recharge row: what is sold, its two prices, and what it grants. Prices are floats
 * and the reward columns are unparsed text, so readers of the row must interpret that text
 * themselves. Fields() links the column names to the members for code that handles rows
 * generically.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgRechargeConfig : public TabRecord<CfgRechargeConfig, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_product_type = "product_type";
    static constexpr const char* COL_show_price = "show_price";
    static constexpr const char* COL_price = "price";
    static constexpr const char* COL_diamond = "diamond";
    static constexpr const char* COL_reward_prop1 = "reward_prop1";
    static constexpr const char* COL_hot = "hot";
    static constexpr const char* COL_off = "off";
    static constexpr const char* COL_time = "time";
    static constexpr const char* COL_picture = "picture";
    static constexpr const char* COL_level_up_reward_units = "level_up_reward_units";

    int32_t id = 0;
    std::string product_type;
    /* Held separately from price, and nothing here derives one from the other or keeps them
       consistent. */
    float show_price = 0.0f;
    float price = 0.0f;
    int32_t diamond = 0;
    std::string reward_prop1;
    int32_t hot = 0;
    int32_t off = 0;
    int32_t time = 0;
    std::string picture;
    std::string level_up_reward_units;

    /* Adding a column means extending this list as well as both readers, both writers and ToJson,
       since those name their columns by hand. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgRechargeConfig::id),
            Field(COL_product_type, &CfgRechargeConfig::product_type),
            Field(COL_show_price, &CfgRechargeConfig::show_price),
            Field(COL_price, &CfgRechargeConfig::price),
            Field(COL_diamond, &CfgRechargeConfig::diamond),
            Field(COL_reward_prop1, &CfgRechargeConfig::reward_prop1),
            Field(COL_hot, &CfgRechargeConfig::hot),
            Field(COL_off, &CfgRechargeConfig::off),
            Field(COL_time, &CfgRechargeConfig::time),
            Field(COL_picture, &CfgRechargeConfig::picture),
            Field(COL_level_up_reward_units, &CfgRechargeConfig::level_up_reward_units),
        };
    }
    /* Both float prices are compared exactly, so a row that went through rounded text may no
       longer equal its source. */
    bool operator==(const CfgRechargeConfig&) const = default;
};
