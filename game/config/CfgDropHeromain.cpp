/*
 * Loads and saves one row holding an id and two string columns. Named lookup makes text input
 * independent of column position, whereas the binary pair agrees only through matching call order.
 */
#include "game/config/CfgDropHeromain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgDropHeromain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    fall_lv = tabFile.Get<std::string>(COL_fall_lv);
    // Kept as raw text; no number is parsed here.
    probability = tabFile.Get<std::string>(COL_probability);
    return true;
}

bool CfgDropHeromain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    // Both strings are read with the same call, so swapping them would compile and silently
    // exchange fall_lv with probability.
    fall_lv = reader.Read_string();
    probability = reader.Read_string();
    return true;
}

void CfgDropHeromain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(fall_lv);
    writer.Write_string(probability);
}

std::string CfgDropHeromain::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(fall_lv, line);
    writer.Write_string(probability, line);
    return line;
}

nlohmann::json CfgDropHeromain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_fall_lv] = fall_lv;
    j[COL_probability] = probability;
    return j;
}
