/*
 * Reads and writes one turntable row as tab text, binary or JSON, and leaves the two weight
 * columns as text throughout. Binary values have no names beside them, so the order of the calls
 * is the format.
 */
#include "game/config/CfgTurntable.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgTurntable::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    reward_name = tabFile.Get<std::string>(COL_reward_name);
    reward_type = tabFile.Get<int32_t>(COL_reward_type);
    reward_num = tabFile.Get<int32_t>(COL_reward_num);
    weight_normal = tabFile.Get<std::string>(COL_weight_normal);
    weight_special = tabFile.Get<std::string>(COL_weight_special);
    return true;
}

bool CfgTurntable::ReadItem(BinaryReaderTabFile& reader)
{
    // Strings and integers are mixed here, so a call out of step with the binary WriteItem would
    // take the bytes of one kind for the other.
    id = reader.Read_int();
    reward_name = reader.Read_string();
    reward_type = reader.Read_int();
    reward_num = reader.Read_int();
    weight_normal = reader.Read_string();
    weight_special = reader.Read_string();
    return true;
}

void CfgTurntable::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(reward_name);
    writer.Write_int(reward_type);
    writer.Write_int(reward_num);
    writer.Write_string(weight_normal);
    writer.Write_string(weight_special);
}

std::string CfgTurntable::WriteItem(TxtWriterTabFile& writer) const
{
    // Follows the field order of the binary form, with both weights last.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(reward_name, line);
    writer.Write_int(reward_type, line);
    writer.Write_int(reward_num, line);
    writer.Write_string(weight_normal, line);
    writer.Write_string(weight_special, line);
    return line;
}

nlohmann::json CfgTurntable::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    // dump() throws by default on text that is not valid UTF-8, so the strings need to be UTF-8
    // before the object is serialised.
    j[COL_reward_name] = reward_name;
    j[COL_reward_type] = reward_type;
    j[COL_reward_num] = reward_num;
    j[COL_weight_normal] = weight_normal;
    j[COL_weight_special] = weight_special;
    return j;
}
