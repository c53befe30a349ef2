/*
 * Translates one CfgSharemain row between its members and the text, binary and JSON forms. The
 * reward is split into a float and an integer units column, which are moved separately and never
 * combined here. Binary reads must follow the write order: int, float, int.
 */
#include "game/config/CfgSharemain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgSharemain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    share_reward = tabFile.Get<float>(COL_share_reward);
    share_reward_units = tabFile.Get<int32_t>(COL_share_reward_units);
    return true;
}

bool CfgSharemain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    share_reward = reader.Read_float();
    share_reward_units = reader.Read_int();
    return true;
}

void CfgSharemain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_float(share_reward);
    writer.Write_int(share_reward_units);
}

std::string CfgSharemain::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_float(share_reward, line);
    writer.Write_int(share_reward_units, line);
    return line;
}

nlohmann::json CfgSharemain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    // Widening to double keeps the float's exact value, so 0.1f shows up as about 0.1000000015
    // rather than 0.1.
    j[COL_share_reward] = share_reward;
    j[COL_share_reward_units] = share_reward_units;
    return j;
}
