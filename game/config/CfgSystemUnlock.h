/*
 * Describes one unlock row: a named system, two level values, a guide id and an image path. The
 * class only stores these values and contains no unlock test. Fields() gives generic code the link
 * from column name to member.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgSystemUnlock : public TabRecord<CfgSystemUnlock, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_type = "type";
    static constexpr const char* COL_system_name = "system_name";
    static constexpr const char* COL_user_level = "user_level";
    static constexpr const char* COL_hero_level = "hero_level";
    static constexpr const char* COL_guide_id = "guide_id";
    static constexpr const char* COL_image_path = "image_path";

    int32_t id = 0;
    int32_t type = 0;
    std::string system_name;
    /* Separate from hero_level; whether one or both must be met is decided by the code that uses
       the row. */
    int32_t user_level = 0;
    int32_t hero_level = 0;
    int32_t guide_id = 0;
    std::string image_path;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgSystemUnlock::id),
            Field(COL_type, &CfgSystemUnlock::type),
            Field(COL_system_name, &CfgSystemUnlock::system_name),
            Field(COL_user_level, &CfgSystemUnlock::user_level),
            Field(COL_hero_level, &CfgSystemUnlock::hero_level),
            Field(COL_guide_id, &CfgSystemUnlock::guide_id),
            Field(COL_image_path, &CfgSystemUnlock::image_path),
        };
    }
    /* Covers the strings too, so two rows that differ only in image_path are unequal. */
    bool operator==(const CfgSystemUnlock&) const = default;
};
