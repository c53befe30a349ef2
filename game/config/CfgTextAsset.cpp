/*
 * Converts one id-and-path row between text, binary and JSON forms. Tab text is read by column
 * name; the binary form carries values alone, so its reader and writer must keep the same field
 * order.
 */
#include "game/config/CfgTextAsset.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

// No outcome but true is returned, so a bad cell is not reported through the result.
bool CfgTextAsset::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<uint32_t>(COL_id);
    FilePath = tabFile.Get<std::string>(COL_FilePath);
    return true;
}

bool CfgTextAsset::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_uint();
    FilePath = reader.Read_string();
    return true;
}

void CfgTextAsset::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_uint(id);
    writer.Write_string(FilePath);
}

std::string CfgTextAsset::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_uint(id, line);
    writer.Write_string(FilePath, line);
    return line;
}

nlohmann::json CfgTextAsset::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_FilePath] = FilePath;
    return j;
}
