#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgFreeUpgrade : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_differ_level = "differ_level";
    static constexpr const char* COL_added_level = "added_level";
    static constexpr const char* COL_rate = "rate";

    int32_t id = 0;
    int32_t differ_level = 0;
    int32_t added_level = 0;
    int32_t rate = 0;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgFreeUpgrade&) const = default;
};
