#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgRechargeConfig : public ITabItem, public ITabItemWith1Key<int32_t>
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
    float show_price = 0.0f;
    float price = 0.0f;
    int32_t diamond = 0;
    std::string reward_prop1;
    int32_t hot = 0;
    int32_t off = 0;
    int32_t time = 0;
    std::string picture;
    std::string level_up_reward_units;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgRechargeConfig&) const = default;
};
