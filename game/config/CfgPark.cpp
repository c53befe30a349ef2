/*
 * Converts one CfgPark row to and from table text and binary data, and exports it as JSON. The two
 * readers overwrite all three members, so a row object can be reused. The binary reader must
 * mirror the binary writer's call order.
 */
#include "game/config/CfgPark.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgPark::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    number = tabFile.Get<int32_t>(COL_number);
    type = tabFile.Get<std::string>(COL_type);
    // The result is a constant true, so it tells the caller nothing about the values read.
    return true;
}

bool CfgPark::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    number = reader.Read_int();
    type = reader.Read_string();
    return true;
}

void CfgPark::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(number);
    writer.Write_string(type);
}

std::string CfgPark::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(number, line);
    writer.Write_string(type, line);
    return line;
}

nlohmann::json CfgPark::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_number] = number;
    j[COL_type] = type;
    return j;
}
