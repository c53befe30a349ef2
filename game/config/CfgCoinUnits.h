#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgCoinUnits : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_metering = "metering";

    int32_t id = 0;
    std::string metering;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgCoinUnits&) const = default;
};
