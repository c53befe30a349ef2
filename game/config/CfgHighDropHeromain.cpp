/*
 * Moves one CfgHighDropHeromain row between its members and three forms: text table, binary stream
 * and JSON. Text input and JSON go by column name, while the binary form goes by position alone.
 * The binary reader and writer must therefore keep the same order.
 */
#include "game/config/CfgHighDropHeromain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgHighDropHeromain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    drophero_level = tabFile.Get<std::string>(COL_drophero_level);
    // Kept as raw text, like drophero_level; no parsing or number check happens here.
    random = tabFile.Get<std::string>(COL_random);
    return true;
}

bool CfgHighDropHeromain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    drophero_level = reader.Read_string();
    random = reader.Read_string();
    return true;
}

void CfgHighDropHeromain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(drophero_level);
    writer.Write_string(random);
}

std::string CfgHighDropHeromain::WriteItem(TxtWriterTabFile& writer) const
{
    // The same string passes through each call, so call order sets column order.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(drophero_level, line);
    writer.Write_string(random, line);
    return line;
}

nlohmann::json CfgHighDropHeromain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_drophero_level] = drophero_level;
    j[COL_random] = random;
    return j;
}
