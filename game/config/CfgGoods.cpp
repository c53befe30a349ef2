/*
 * Loads one row of three integers from text or binary data and writes it back, with JSON as an
 * extra output. Of the two readers, only the text one uses column names; binary reads depend on
 * the writer's order.
 */
#include "game/config/CfgGoods.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgGoods::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    max_plane_num = tabFile.Get<int32_t>(COL_max_plane_num);
    level_up_exp = tabFile.Get<int32_t>(COL_level_up_exp);
    return true;
}

bool CfgGoods::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    // A stored sequence 3, 12, 500 yields id 3, max_plane_num 12 and level_up_exp 500; values are
    // taken as stored.
    max_plane_num = reader.Read_int();
    level_up_exp = reader.Read_int();
    return true;
}

void CfgGoods::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(max_plane_num);
    writer.Write_int(level_up_exp);
}

std::string CfgGoods::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(max_plane_num, line);
    writer.Write_int(level_up_exp, line);
    return line;
}

nlohmann::json CfgGoods::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_max_plane_num] = max_plane_num;
    j[COL_level_up_exp] = level_up_exp;
    return j;
}
