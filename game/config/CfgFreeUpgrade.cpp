/*
 * Converts one upgrade row of four integers between table formats. The text reader asks for
 * columns by name; the binary reader takes the next integer each time, so it must repeat the
 * writer's id, differ_level, added_level, rate sequence.
 */
#include "game/config/CfgFreeUpgrade.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgFreeUpgrade::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    differ_level = tabFile.Get<int32_t>(COL_differ_level);
    added_level = tabFile.Get<int32_t>(COL_added_level);
    // Loaded as a whole integer; no scaling is applied.
    rate = tabFile.Get<int32_t>(COL_rate);
    return true;
}

bool CfgFreeUpgrade::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    differ_level = reader.Read_int();
    added_level = reader.Read_int();
    rate = reader.Read_int();
    return true;
}

void CfgFreeUpgrade::WriteItem(BinaryWriterTabFile& writer) const
{
    // A row written as 1, 4, 2, 30 reloads as id 1, differ_level 4, added_level 2 and rate 30.
    writer.Write_int(id);
    writer.Write_int(differ_level);
    writer.Write_int(added_level);
    writer.Write_int(rate);
}

std::string CfgFreeUpgrade::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(differ_level, line);
    writer.Write_int(added_level, line);
    writer.Write_int(rate, line);
    return line;
}

nlohmann::json CfgFreeUpgrade::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_differ_level] = differ_level;
    j[COL_added_level] = added_level;
    j[COL_rate] = rate;
    return j;
}
