#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgGuideHelp : public ITabItem, public ITabItemWith1Key<int32_t>
{
  public:
    static constexpr const char* COL_ID = "ID";
    static constexpr const char* COL_guide_id = "guide_id";
    static constexpr const char* COL_guide_step = "guide_step";
    static constexpr const char* COL_guide_type = "guide_type";
    static constexpr const char* COL_button_pos = "button_pos";
    static constexpr const char* COL_ismask = "ismask";
    static constexpr const char* COL_image_path = "image_path";
    static constexpr const char* COL_content_text = "content_text";
    static constexpr const char* COL_mask_x = "mask_x";
    static constexpr const char* COL_mask_y = "mask_y";

    int32_t ID = 0;
    int32_t guide_id = 0;
    int32_t guide_step = 0;
    int32_t guide_type = 0;
    std::string button_pos;
    int32_t ismask = 0;
    std::string image_path;
    std::string content_text;
    float mask_x = 0.0f;
    float mask_y = 0.0f;

    int32_t GetKey1() const override { return ID; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgGuideHelp&) const = default;
};
