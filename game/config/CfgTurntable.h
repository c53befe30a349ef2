#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgTurntable : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_reward_name = "reward_name";
    static constexpr const char* COL_reward_type = "reward_type";
    static constexpr const char* COL_reward_num = "reward_num";
    static constexpr const char* COL_weight_normal = "weight_normal";
    static constexpr const char* COL_weight_special = "weight_special";

    int32_t id = 0;
    std::string reward_name;
    int32_t reward_type = 0;
    int32_t reward_num = 0;
    std::string weight_normal;
    std::string weight_special;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgTurntable&) const = default;
};
