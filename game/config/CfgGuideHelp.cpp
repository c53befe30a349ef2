/*
 * Converts one guide row of ten mixed columns. The text reader finds cells by name, and the two
 * writers and ToJson emit the members as they stand. The binary reader has no names to go by, so
 * its ints, strings and floats must follow exactly the sequence in the binary WriteItem.
 */
#include "game/config/CfgGuideHelp.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgGuideHelp::ReadItem(TabFile& tabFile)
{
    // This table's key column is spelled in capitals, and the JSON key follows suit since both use
    // COL_ID.
    ID = tabFile.Get<int32_t>(COL_ID);
    guide_id = tabFile.Get<int32_t>(COL_guide_id);
    guide_step = tabFile.Get<int32_t>(COL_guide_step);
    guide_type = tabFile.Get<int32_t>(COL_guide_type);
    button_pos = tabFile.Get<std::string>(COL_button_pos);
    // Kept as an integer rather than converted to bool, so a value other than 0 or 1 is not
    // collapsed.
    ismask = tabFile.Get<int32_t>(COL_ismask);
    image_path = tabFile.Get<std::string>(COL_image_path);
    content_text = tabFile.Get<std::string>(COL_content_text);
    mask_x = tabFile.Get<float>(COL_mask_x);
    mask_y = tabFile.Get<float>(COL_mask_y);
    return true;
}

bool CfgGuideHelp::ReadItem(BinaryReaderTabFile& reader)
{
    ID = reader.Read_int();
    guide_id = reader.Read_int();
    guide_step = reader.Read_int();
    guide_type = reader.Read_int();
    // A string splits the int run here. Reading ismask first would treat string data as an integer
    // and misplace the rest.
    button_pos = reader.Read_string();
    ismask = reader.Read_int();
    image_path = reader.Read_string();
    content_text = reader.Read_string();
    mask_x = reader.Read_float();
    mask_y = reader.Read_float();
    return true;
}

void CfgGuideHelp::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(ID);
    writer.Write_int(guide_id);
    writer.Write_int(guide_step);
    writer.Write_int(guide_type);
    writer.Write_string(button_pos);
    writer.Write_int(ismask);
    writer.Write_string(image_path);
    writer.Write_string(content_text);
    writer.Write_float(mask_x);
    writer.Write_float(mask_y);
}

std::string CfgGuideHelp::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(ID, line);
    writer.Write_int(guide_id, line);
    writer.Write_int(guide_step, line);
    writer.Write_int(guide_type, line);
    writer.Write_string(button_pos, line);
    writer.Write_int(ismask, line);
    writer.Write_string(image_path, line);
    writer.Write_string(content_text, line);
    writer.Write_float(mask_x, line);
    writer.Write_float(mask_y, line);
    return line;
}

nlohmann::json CfgGuideHelp::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_ID] = ID;
    j[COL_guide_id] = guide_id;
    j[COL_guide_step] = guide_step;
    j[COL_guide_type] = guide_type;
    j[COL_button_pos] = button_pos;
    j[COL_ismask] = ismask;
    j[COL_image_path] = image_path;
    j[COL_content_text] = content_text;
    // Floats widen to double in the JSON value; 0.5f stays exact, while 0.1f becomes about
    // 0.10000000149.
    j[COL_mask_x] = mask_x;
    j[COL_mask_y] = mask_y;
    return j;
}
