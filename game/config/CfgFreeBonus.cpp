/*
 * Reads and writes one bonus row in text and binary form, plus a JSON export. Binary values are
 * passed without names, so reader and writer must both go id, type, probability.
 */
#include "game/config/CfgFreeBonus.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgFreeBonus::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    type = tabFile.Get<int32_t>(COL_type);
    // Stays a string in each format, so parsing is left to whoever uses the row.
    probability = tabFile.Get<std::string>(COL_probability);
    return true;
}

bool CfgFreeBonus::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    type = reader.Read_int();
    probability = reader.Read_string();
    return true;
}

void CfgFreeBonus::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(type);
    writer.Write_string(probability);
}

std::string CfgFreeBonus::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(type, line);
    writer.Write_string(probability, line);
    return line;
}

nlohmann::json CfgFreeBonus::ToJson() const
{
    // Makes the value an object before keys are added.
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_type] = type;
    j[COL_probability] = probability;
    return j;
}
