/*
 * Models a row of three int32_t columns and publishes name-to-member pairs for generic access.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgFreeBuyHeromain : public TabRecord<CfgFreeBuyHeromain, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_hero_level = "hero_level";
    static constexpr const char* COL_free_hero_level = "free_hero_level";

    int32_t id = 0;
    int32_t hero_level = 0;
    int32_t free_hero_level = 0;

    /* The list is built from member pointers, not values, so it belongs to no single row; a new
       column needs an entry here as well as in each conversion. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgFreeBuyHeromain::id),
            Field(COL_hero_level, &CfgFreeBuyHeromain::hero_level),
            Field(COL_free_hero_level, &CfgFreeBuyHeromain::free_hero_level),
        };
    }
    bool operator==(const CfgFreeBuyHeromain&) const = default;
};
