/*
 * Loads and saves one CfgOfflineReward row, whose four columns are all integers, as table text,
 * binary data or JSON. Named access is used for text input and JSON. The binary form has only the
 * order of calls to tell the columns apart.
 */
#include "game/config/CfgOfflineReward.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgOfflineReward::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    min_time = tabFile.Get<int32_t>(COL_min_time);
    max_time = tabFile.Get<int32_t>(COL_max_time);
    revenue_multiple = tabFile.Get<int32_t>(COL_revenue_multiple);
    return true;
}

// With four integers in a row, a swapped pair still reads without a type mismatch: if 1, 60, 120,
// 2 were written and the two times read in reverse, min_time would become 120.
bool CfgOfflineReward::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    min_time = reader.Read_int();
    max_time = reader.Read_int();
    revenue_multiple = reader.Read_int();
    return true;
}

void CfgOfflineReward::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(min_time);
    writer.Write_int(max_time);
    writer.Write_int(revenue_multiple);
}

std::string CfgOfflineReward::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(min_time, line);
    writer.Write_int(max_time, line);
    writer.Write_int(revenue_multiple, line);
    return line;
}

nlohmann::json CfgOfflineReward::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_min_time] = min_time;
    j[COL_max_time] = max_time;
    j[COL_revenue_multiple] = revenue_multiple;
    return j;
}
