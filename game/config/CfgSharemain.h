#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgSharemain : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_share_reward = "share_reward";
    static constexpr const char* COL_share_reward_units = "share_reward_units";

    int32_t id = 0;
    float share_reward = 0.0f;
    int32_t share_reward_units = 0;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgSharemain&) const = default;
};
