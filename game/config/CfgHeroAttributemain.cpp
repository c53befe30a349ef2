/*
 * Moves one thirteen-column hero row between storage forms. Text cells are fetched by column name,
 * so the table may order them freely. Binary values are fetched by position, which makes the
 * binary reader and writer a matched pair: same types, same order. The text writer fixes its own
 * column order, and ToJson reuses the COL_ names as keys.
 */
#include "game/config/CfgHeroAttributemain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgHeroAttributemain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    hero_name = tabFile.Get<std::string>(COL_hero_name);
    hero_pic = tabFile.Get<std::string>(COL_hero_pic);
    hero_circle_time = tabFile.Get<float>(COL_hero_circle_time);
    profit_per_sec = tabFile.Get<float>(COL_profit_per_sec);
    // profit_per_sec and this value stay separate columns; they are not combined on load.
    profit_per_sec_unit = tabFile.Get<int32_t>(COL_profit_per_sec_unit);
    merge_exp = tabFile.Get<int32_t>(COL_merge_exp);
    hero_price = tabFile.Get<float>(COL_hero_price);
    hero_price_unit = tabFile.Get<int32_t>(COL_hero_price_unit);
    hero_price_coefficient = tabFile.Get<float>(COL_hero_price_coefficient);
    can_buy_hero_level = tabFile.Get<int32_t>(COL_can_buy_hero_level);
    diamond_buy_level = tabFile.Get<int32_t>(COL_diamond_buy_level);
    // An int, whereas hero_price is a float, so the two price columns need different Read_ and
    // Write_ calls.
    hero_price_diamond = tabFile.Get<int32_t>(COL_hero_price_diamond);
    return true;
}

bool CfgHeroAttributemain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    hero_name = reader.Read_string();
    hero_pic = reader.Read_string();
    // Two floats in a row, then two ints. Exchanging the two float reads would still compile and
    // would swap hero_circle_time with profit_per_sec without any error from this method.
    hero_circle_time = reader.Read_float();
    profit_per_sec = reader.Read_float();
    profit_per_sec_unit = reader.Read_int();
    merge_exp = reader.Read_int();
    hero_price = reader.Read_float();
    hero_price_unit = reader.Read_int();
    hero_price_coefficient = reader.Read_float();
    // The last three ints are told apart by position alone: 10, 8, 50 means can_buy_hero_level 10,
    // diamond_buy_level 8 and hero_price_diamond 50.
    can_buy_hero_level = reader.Read_int();
    diamond_buy_level = reader.Read_int();
    hero_price_diamond = reader.Read_int();
    return true;
}

void CfgHeroAttributemain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(hero_name);
    writer.Write_string(hero_pic);
    writer.Write_float(hero_circle_time);
    writer.Write_float(profit_per_sec);
    writer.Write_int(profit_per_sec_unit);
    writer.Write_int(merge_exp);
    writer.Write_float(hero_price);
    writer.Write_int(hero_price_unit);
    writer.Write_float(hero_price_coefficient);
    writer.Write_int(can_buy_hero_level);
    writer.Write_int(diamond_buy_level);
    writer.Write_int(hero_price_diamond);
}

std::string CfgHeroAttributemain::WriteItem(TxtWriterTabFile& writer) const
{
    // Inserting a call midway shifts the columns after it in the produced line.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(hero_name, line);
    writer.Write_string(hero_pic, line);
    writer.Write_float(hero_circle_time, line);
    writer.Write_float(profit_per_sec, line);
    writer.Write_int(profit_per_sec_unit, line);
    writer.Write_int(merge_exp, line);
    writer.Write_float(hero_price, line);
    writer.Write_int(hero_price_unit, line);
    writer.Write_float(hero_price_coefficient, line);
    writer.Write_int(can_buy_hero_level, line);
    writer.Write_int(diamond_buy_level, line);
    writer.Write_int(hero_price_diamond, line);
    return line;
}

nlohmann::json CfgHeroAttributemain::ToJson() const
{
    // The default nlohmann object type sorts keys by name, so this assignment order does not set
    // the output order.
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_hero_name] = hero_name;
    j[COL_hero_pic] = hero_pic;
    j[COL_hero_circle_time] = hero_circle_time;
    j[COL_profit_per_sec] = profit_per_sec;
    j[COL_profit_per_sec_unit] = profit_per_sec_unit;
    j[COL_merge_exp] = merge_exp;
    j[COL_hero_price] = hero_price;
    j[COL_hero_price_unit] = hero_price_unit;
    // Held as double: 1.07f becomes about 1.07000005245.
    j[COL_hero_price_coefficient] = hero_price_coefficient;
    j[COL_can_buy_hero_level] = can_buy_hero_level;
    j[COL_diamond_buy_level] = diamond_buy_level;
    j[COL_hero_price_diamond] = hero_price_diamond;
    return j;
}
