#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgPark : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_number = "number";
    static constexpr const char* COL_type = "type";

    int32_t id = 0;
    int32_t number = 0;
    std::string type;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgPark&) const = default;
};
