#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgEquipmentInfomain : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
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

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgEquipmentInfomain&) const = default;
};
