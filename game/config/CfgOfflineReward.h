#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgOfflineReward : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_min_time = "min_time";
    static constexpr const char* COL_max_time = "max_time";
    static constexpr const char* COL_revenue_multiple = "revenue_multiple";

    int32_t id = 0;
    int32_t min_time = 0;
    int32_t max_time = 0;
    int32_t revenue_multiple = 0;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgOfflineReward&) const = default;
};
