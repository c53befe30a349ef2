/*
 * Lays out a ten-column guide row and its metadata. The COL_ constants feed text lookup, JSON keys
 * and Fields(), so those three agree on names; the binary format relies on call order in ReadItem
 * and WriteItem instead.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgGuideHelp : public TabRecord<CfgGuideHelp, int32_t>
{
  public:
    /* JSON keys are case-sensitive, so consumers must ask for ID, not id. */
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

    /* Needs no instance, since it passes member pointers rather than values. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_ID, &CfgGuideHelp::ID),
            Field(COL_guide_id, &CfgGuideHelp::guide_id),
            Field(COL_guide_step, &CfgGuideHelp::guide_step),
            Field(COL_guide_type, &CfgGuideHelp::guide_type),
            Field(COL_button_pos, &CfgGuideHelp::button_pos),
            Field(COL_ismask, &CfgGuideHelp::ismask),
            Field(COL_image_path, &CfgGuideHelp::image_path),
            Field(COL_content_text, &CfgGuideHelp::content_text),
            Field(COL_mask_x, &CfgGuideHelp::mask_x),
            Field(COL_mask_y, &CfgGuideHelp::mask_y),
        };
    }
    /* mask_x and mask_y use exact comparison: 0.0 equals -0.0, but NaN equals nothing. */
    bool operator==(const CfgGuideHelp&) const = default;
};
