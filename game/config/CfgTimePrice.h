#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgTimePrice : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_time_hour = "time_hour";
    static constexpr const char* COL_time_type = "time_type";
    static constexpr const char* COL_diamond_price = "diamond_price";
    static constexpr const char* COL_diamond_increase = "diamond_increase";
    static constexpr const char* COL_time_pic = "time_pic";

    int32_t id = 0;
    int32_t time_hour = 0;
    int32_t time_type = 0;
    int32_t diamond_price = 0;
    int32_t diamond_increase = 0;
    std::string time_pic;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgTimePrice&) const = default;
};
