#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgGainBuffmain : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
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

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgGainBuffmain&) const = default;
};
