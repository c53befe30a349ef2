/*
 * Transfers a three-integer row to and from text and binary tables and exports it as JSON. Text
 * cells are matched by name, but binary values are matched by position alone.
 */
#include "game/config/CfgFreeBuyHeromain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgFreeBuyHeromain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    hero_level = tabFile.Get<int32_t>(COL_hero_level);
    free_hero_level = tabFile.Get<int32_t>(COL_free_hero_level);
    return true;
}

bool CfgFreeBuyHeromain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    // With three consecutive ints, order is the only distinction: writing 7, 5, 2 gives hero_level
    // 5 and free_hero_level 2, and swapped reads would reverse those two unnoticed.
    hero_level = reader.Read_int();
    free_hero_level = reader.Read_int();
    return true;
}

void CfgFreeBuyHeromain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(hero_level);
    writer.Write_int(free_hero_level);
}

std::string CfgFreeBuyHeromain::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(hero_level, line);
    writer.Write_int(free_hero_level, line);
    return line;
}

nlohmann::json CfgFreeBuyHeromain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_hero_level] = hero_level;
    j[COL_free_hero_level] = free_hero_level;
    return j;
}
