/*
 * Carries one CfgRankName row between memory and its text, binary and JSON forms. Both name parts
 * are copied as they are, with no trimming or joining. In the binary form two strings follow the
 * id, so their order is all that tells them apart.
 */
#include "game/config/CfgRankName.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgRankName::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    name = tabFile.Get<std::string>(COL_name);
    last_name = tabFile.Get<std::string>(COL_last_name);
    return true;
}

bool CfgRankName::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    name = reader.Read_string();
    last_name = reader.Read_string();
    return true;
}

void CfgRankName::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(name);
    writer.Write_string(last_name);
}

std::string CfgRankName::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(name, line);
    writer.Write_string(last_name, line);
    return line;
}

// Builds a fresh object on each call; nlohmann::json throws when dumped if either string isn't
// valid UTF-8.
nlohmann::json CfgRankName::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_name] = name;
    j[COL_last_name] = last_name;
    return j;
}
