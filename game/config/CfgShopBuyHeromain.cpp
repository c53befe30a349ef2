/*
 * Reads and writes one CfgShopBuyHeromain row as table text or binary data, and exports it as
 * JSON. Three columns are integers and one is text. The text column sits between two integers, so
 * the binary reader has to take it at exactly that point.
 */
#include "game/config/CfgShopBuyHeromain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgShopBuyHeromain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    gold_buymax_level = tabFile.Get<int32_t>(COL_gold_buymax_level);
    // Must be read as a string to match the member, even though the name suggests a number.
    diamond_buy_level = tabFile.Get<std::string>(COL_diamond_buy_level);
    free_hero_level = tabFile.Get<int32_t>(COL_free_hero_level);
    return true;
}

bool CfgShopBuyHeromain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    gold_buymax_level = reader.Read_int();
    // Skipping or moving this read would make the next integer read start inside the string's
    // data, spoiling free_hero_level.
    diamond_buy_level = reader.Read_string();
    free_hero_level = reader.Read_int();
    return true;
}

void CfgShopBuyHeromain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(gold_buymax_level);
    writer.Write_string(diamond_buy_level);
    writer.Write_int(free_hero_level);
}

std::string CfgShopBuyHeromain::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(gold_buymax_level, line);
    writer.Write_string(diamond_buy_level, line);
    writer.Write_int(free_hero_level, line);
    return line;
}

nlohmann::json CfgShopBuyHeromain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_gold_buymax_level] = gold_buymax_level;
    j[COL_diamond_buy_level] = diamond_buy_level;
    j[COL_free_hero_level] = free_hero_level;
    return j;
}
