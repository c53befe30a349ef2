/*
 * Converts one user level row between tab text, binary and JSON. Six columns are integers and
 * reward_gold is a float, and that one difference has to sit at the same place in the binary
 * reader and writer.
 */
#include "game/config/CfgUserLevel.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgUserLevel::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    level_up_exp = tabFile.Get<int32_t>(COL_level_up_exp);
    max_plane_num = tabFile.Get<int32_t>(COL_max_plane_num);
    max_plane_in_run = tabFile.Get<int32_t>(COL_max_plane_in_run);
    // A float holds every whole number exactly only up to 16777216; a cell of 16777217 becomes
    // 16777216.
    reward_gold = tabFile.Get<float>(COL_reward_gold);
    level_up_reward_units = tabFile.Get<int32_t>(COL_level_up_reward_units);
    reward_diamond = tabFile.Get<int32_t>(COL_reward_diamond);
    return true;
}

bool CfgUserLevel::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    level_up_exp = reader.Read_int();
    max_plane_num = reader.Read_int();
    max_plane_in_run = reader.Read_int();
    // The fifth value was written with Write_float, so it has to be read with its counterpart.
    reward_gold = reader.Read_float();
    level_up_reward_units = reader.Read_int();
    reward_diamond = reader.Read_int();
    return true;
}

void CfgUserLevel::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(level_up_exp);
    writer.Write_int(max_plane_num);
    writer.Write_int(max_plane_in_run);
    writer.Write_float(reward_gold);
    writer.Write_int(level_up_reward_units);
    writer.Write_int(reward_diamond);
}

// Returns the row as one string; the writer adds a cell per call, in the order used by the binary
// form.
std::string CfgUserLevel::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(level_up_exp, line);
    writer.Write_int(max_plane_num, line);
    writer.Write_int(max_plane_in_run, line);
    writer.Write_float(reward_gold, line);
    writer.Write_int(level_up_reward_units, line);
    writer.Write_int(reward_diamond, line);
    return line;
}

nlohmann::json CfgUserLevel::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_level_up_exp] = level_up_exp;
    j[COL_max_plane_num] = max_plane_num;
    j[COL_max_plane_in_run] = max_plane_in_run;
    // JSON stores this as a double, so 0.1f is dumped as 0.10000000149011612.
    j[COL_reward_gold] = reward_gold;
    j[COL_level_up_reward_units] = level_up_reward_units;
    j[COL_reward_diamond] = reward_diamond;
    return j;
}
