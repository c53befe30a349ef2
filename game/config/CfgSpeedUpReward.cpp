/*
 * Moves one CfgSpeedUpReward row of three integers between memory and its text, binary and JSON
 * forms. The binary calls look alike, so only their order links a value to its member. Change the
 * reader and writer together, since data saved in the old order would load into the wrong members.
 */
#include "game/config/CfgSpeedUpReward.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgSpeedUpReward::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    type = tabFile.Get<int32_t>(COL_type);
    num = tabFile.Get<int32_t>(COL_num);
    return true;
}

bool CfgSpeedUpReward::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    type = reader.Read_int();
    num = reader.Read_int();
    return true;
}

void CfgSpeedUpReward::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(type);
    writer.Write_int(num);
}

std::string CfgSpeedUpReward::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(type, line);
    writer.Write_int(num, line);
    return line;
}

nlohmann::json CfgSpeedUpReward::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_type] = type;
    j[COL_num] = num;
    return j;
}
