/*
 * Serialises one buff row of eight columns. Text input resolves each cell by its COL_ name, so
 * column position does not matter there; binary input and output pass no names and must keep an
 * identical sequence of types. The text line and JSON object are export forms, and ToJson uses the
 * same COL_ names as the text reader.
 */
#include "game/config/CfgGainBuffmain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgGainBuffmain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    buff_name = tabFile.Get<std::string>(COL_buff_name);
    buff_type = tabFile.Get<int32_t>(COL_buff_type);
    buff_level = tabFile.Get<int32_t>(COL_buff_level);
    buff_value = tabFile.Get<float>(COL_buff_value);
    buff_cost_level = tabFile.Get<int32_t>(COL_buff_cost_level);
    buff_cost_num = tabFile.Get<int32_t>(COL_buff_cost_num);
    picture_name = tabFile.Get<std::string>(COL_picture_name);
    return true;
}

bool CfgGainBuffmain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    buff_name = reader.Read_string();
    buff_type = reader.Read_int();
    buff_level = reader.Read_int();
    // The one float sits between two pairs of ints. Moving this read requires the same move in the
    // binary WriteItem, or integer data would be interpreted as a float.
    buff_value = reader.Read_float();
    buff_cost_level = reader.Read_int();
    buff_cost_num = reader.Read_int();
    picture_name = reader.Read_string();
    return true;
}

void CfgGainBuffmain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(buff_name);
    writer.Write_int(buff_type);
    writer.Write_int(buff_level);
    writer.Write_float(buff_value);
    writer.Write_int(buff_cost_level);
    writer.Write_int(buff_cost_num);
    writer.Write_string(picture_name);
}

std::string CfgGainBuffmain::WriteItem(TxtWriterTabFile& writer) const
{
    // Starts empty on each call, so rows do not accumulate.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(buff_name, line);
    writer.Write_int(buff_type, line);
    writer.Write_int(buff_level, line);
    writer.Write_float(buff_value, line);
    writer.Write_int(buff_cost_level, line);
    writer.Write_int(buff_cost_num, line);
    writer.Write_string(picture_name, line);
    return line;
}

nlohmann::json CfgGainBuffmain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_buff_name] = buff_name;
    j[COL_buff_type] = buff_type;
    j[COL_buff_level] = buff_level;
    // Widened to double when stored: 1.1f becomes about 1.10000002384.
    j[COL_buff_value] = buff_value;
    j[COL_buff_cost_level] = buff_cost_level;
    j[COL_buff_cost_num] = buff_cost_num;
    j[COL_picture_name] = picture_name;
    return j;
}
