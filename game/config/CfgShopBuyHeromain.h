/*
 * Describes a row of level settings for obtaining heroes, with three integer columns and one text
 * column.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgShopBuyHeromain : public TabRecord<CfgShopBuyHeromain, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_gold_buymax_level = "gold_buymax_level";
    static constexpr const char* COL_diamond_buy_level = "diamond_buy_level";
    static constexpr const char* COL_free_hero_level = "free_hero_level";

    int32_t id = 0;
    int32_t gold_buymax_level = 0;
    /* Text is kept unparsed, so an empty column stays an empty string instead of turning into
       level 0. */
    std::string diamond_buy_level;
    int32_t free_hero_level = 0;

    /* The list is built from constants and member pointers, so it can be evaluated at compile time
       without loading a row. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgShopBuyHeromain::id),
            Field(COL_gold_buymax_level, &CfgShopBuyHeromain::gold_buymax_level),
            Field(COL_diamond_buy_level, &CfgShopBuyHeromain::diamond_buy_level),
            Field(COL_free_hero_level, &CfgShopBuyHeromain::free_hero_level),
        };
    }
    bool operator==(const CfgShopBuyHeromain&) const = default;
};
