#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgUserLevel : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_level_up_exp = "level_up_exp";
    static constexpr const char* COL_max_plane_num = "max_plane_num";
    static constexpr const char* COL_max_plane_in_run = "max_plane_in_run";
    static constexpr const char* COL_reward_gold = "reward_gold";
    static constexpr const char* COL_level_up_reward_units = "level_up_reward_units";
    static constexpr const char* COL_reward_diamond = "reward_diamond";

    int32_t id = 0;
    int32_t level_up_exp = 0;
    int32_t max_plane_num = 0;
    int32_t max_plane_in_run = 0;
    float reward_gold = 0.0f;
    int32_t level_up_reward_units = 0;
    int32_t reward_diamond = 0;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgUserLevel&) const = default;
};
