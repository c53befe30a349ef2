/*
 * Defines one row of a hero table, keyed by int32_t, together with the mapping between its columns
 * and members. Each COL_ constant holds the column name for the member of the same name, and
 * Fields() pairs the two in declaration order. Members start at zero or empty, so a new row has
 * defined values before it is loaded.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgHeroAttributemain : public TabRecord<CfgHeroAttributemain, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_hero_name = "hero_name";
    static constexpr const char* COL_hero_pic = "hero_pic";
    static constexpr const char* COL_hero_circle_time = "hero_circle_time";
    static constexpr const char* COL_profit_per_sec = "profit_per_sec";
    static constexpr const char* COL_profit_per_sec_unit = "profit_per_sec_unit";
    static constexpr const char* COL_merge_exp = "merge_exp";
    static constexpr const char* COL_hero_price = "hero_price";
    static constexpr const char* COL_hero_price_unit = "hero_price_unit";
    static constexpr const char* COL_hero_price_coefficient = "hero_price_coefficient";
    static constexpr const char* COL_can_buy_hero_level = "can_buy_hero_level";
    static constexpr const char* COL_diamond_buy_level = "diamond_buy_level";
    static constexpr const char* COL_hero_price_diamond = "hero_price_diamond";

    int32_t id = 0;
    std::string hero_name;
    std::string hero_pic;
    float hero_circle_time = 0.0f;
    float profit_per_sec = 0.0f;
    int32_t profit_per_sec_unit = 0;
    int32_t merge_exp = 0;
    float hero_price = 0.0f;
    int32_t hero_price_unit = 0;
    float hero_price_coefficient = 0.0f;
    int32_t can_buy_hero_level = 0;
    /* An int32_t here, while CfgShopBuyHeromain keeps a column of the same name as a string, so
       the two can't be swapped without conversion. */
    int32_t diamond_buy_level = 0;
    int32_t hero_price_diamond = 0;

    /* Needs no instance, since the tuple holds names and member pointers rather than values. A new
       column needs a constant, a member and an entry here, or code that walks this list will miss
       it. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgHeroAttributemain::id),
            Field(COL_hero_name, &CfgHeroAttributemain::hero_name),
            Field(COL_hero_pic, &CfgHeroAttributemain::hero_pic),
            Field(COL_hero_circle_time, &CfgHeroAttributemain::hero_circle_time),
            Field(COL_profit_per_sec, &CfgHeroAttributemain::profit_per_sec),
            Field(COL_profit_per_sec_unit, &CfgHeroAttributemain::profit_per_sec_unit),
            Field(COL_merge_exp, &CfgHeroAttributemain::merge_exp),
            Field(COL_hero_price, &CfgHeroAttributemain::hero_price),
            Field(COL_hero_price_unit, &CfgHeroAttributemain::hero_price_unit),
            Field(COL_hero_price_coefficient, &CfgHeroAttributemain::hero_price_coefficient),
            Field(COL_can_buy_hero_level, &CfgHeroAttributemain::can_buy_hero_level),
            Field(COL_diamond_buy_level, &CfgHeroAttributemain::diamond_buy_level),
            Field(COL_hero_price_diamond, &CfgHeroAttributemain::hero_price_diamond),
        };
    }
    /* Compares member by member with exact float equality, so a price that differs by one rounding
       step makes two rows unequal. */
    bool operator==(const CfgHeroAttributemain&) const = default;
};
