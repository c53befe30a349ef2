/*
 * Defines the seven-column equipment row and its compile-time column list. The name constants link
 * text headers, JSON keys and Fields() entries, while the binary form depends on call order alone.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgEquipmentInfomain : public TabRecord<CfgEquipmentInfomain, int32_t>
{
  public:
    /* Changing a literal here changes the text column searched for and the JSON key, but leaves
       the binary layout untouched. */
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_equip_name = "equip_name";
    static constexpr const char* COL_equip_type = "equip_type";
    static constexpr const char* COL_equip_value = "equip_value";
    static constexpr const char* COL_equip_price = "equip_price";
    static constexpr const char* COL_equip_price_unit = "equip_price_unit";
    static constexpr const char* COL_equip_level = "equip_level";

    int32_t id = 0;
    std::string equip_name;
    int32_t equip_type = 0;
    float equip_value = 0.0f;
    float equip_price = 0.0f;
    int32_t equip_price_unit = 0;
    int32_t equip_level = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgEquipmentInfomain::id),
            Field(COL_equip_name, &CfgEquipmentInfomain::equip_name),
            Field(COL_equip_type, &CfgEquipmentInfomain::equip_type),
            Field(COL_equip_value, &CfgEquipmentInfomain::equip_value),
            Field(COL_equip_price, &CfgEquipmentInfomain::equip_price),
            Field(COL_equip_price_unit, &CfgEquipmentInfomain::equip_price_unit),
            Field(COL_equip_level, &CfgEquipmentInfomain::equip_level),
        };
    }
    /* Floats are compared exactly, so a NaN in equip_value or equip_price makes a row unequal even
       to itself. */
    bool operator==(const CfgEquipmentInfomain&) const = default;
};
