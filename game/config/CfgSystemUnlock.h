#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgSystemUnlock : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_type = "type";
    static constexpr const char* COL_system_name = "system_name";
    static constexpr const char* COL_user_level = "user_level";
    static constexpr const char* COL_hero_level = "hero_level";
    static constexpr const char* COL_guide_id = "guide_id";
    static constexpr const char* COL_image_path = "image_path";

    int32_t id = 0;
    int32_t type = 0;
    std::string system_name;
    int32_t user_level = 0;
    int32_t hero_level = 0;
    int32_t guide_id = 0;
    std::string image_path;

    int32_t GetKey1() const override { return id; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgSystemUnlock&) const = default;
};
