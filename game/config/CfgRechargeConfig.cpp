/*
 * Loads, saves and exports one CfgRechargeConfig row, which mixes integers, floats and strings.
 * Table text is read by column name, so its columns may be rearranged freely. The binary form
 * stores no names in these calls, so its reader and writer must agree on both order and type.
 */
#include "game/config/CfgRechargeConfig.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgRechargeConfig::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    product_type = tabFile.Get<std::string>(COL_product_type);
    show_price = tabFile.Get<float>(COL_show_price);
    price = tabFile.Get<float>(COL_price);
    diamond = tabFile.Get<int32_t>(COL_diamond);
    reward_prop1 = tabFile.Get<std::string>(COL_reward_prop1);
    hot = tabFile.Get<int32_t>(COL_hot);
    off = tabFile.Get<int32_t>(COL_off);
    time = tabFile.Get<int32_t>(COL_time);
    picture = tabFile.Get<std::string>(COL_picture);
    level_up_reward_units = tabFile.Get<std::string>(COL_level_up_reward_units);
    return true;
}

// The type of each call matters as much as its place: reading a float where an int was written
// would misread that value and could shift the ones after it.
bool CfgRechargeConfig::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    product_type = reader.Read_string();
    show_price = reader.Read_float();
    price = reader.Read_float();
    diamond = reader.Read_int();
    reward_prop1 = reader.Read_string();
    hot = reader.Read_int();
    off = reader.Read_int();
    time = reader.Read_int();
    picture = reader.Read_string();
    level_up_reward_units = reader.Read_string();
    return true;
}

void CfgRechargeConfig::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(product_type);
    writer.Write_float(show_price);
    writer.Write_float(price);
    writer.Write_int(diamond);
    writer.Write_string(reward_prop1);
    writer.Write_int(hot);
    writer.Write_int(off);
    writer.Write_int(time);
    writer.Write_string(picture);
    writer.Write_string(level_up_reward_units);
}

// Returns the finished row text to the caller and leaves the row itself unchanged; columns appear
// in the order of the calls below.
std::string CfgRechargeConfig::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(product_type, line);
    writer.Write_float(show_price, line);
    writer.Write_float(price, line);
    writer.Write_int(diamond, line);
    writer.Write_string(reward_prop1, line);
    writer.Write_int(hot, line);
    writer.Write_int(off, line);
    writer.Write_int(time, line);
    writer.Write_string(picture, line);
    writer.Write_string(level_up_reward_units, line);
    return line;
}

nlohmann::json CfgRechargeConfig::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_product_type] = product_type;
    // The float is widened to double when stored in JSON, so 0.99f is held as about 0.9900000095
    // and may print with those extra digits.
    j[COL_show_price] = show_price;
    j[COL_price] = price;
    j[COL_diamond] = diamond;
    j[COL_reward_prop1] = reward_prop1;
    j[COL_hot] = hot;
    j[COL_off] = off;
    j[COL_time] = time;
    j[COL_picture] = picture;
    // Exported as one JSON string, just as it was loaded, even if the text holds several values;
    // reward_prop1 is treated the same way.
    j[COL_level_up_reward_units] = level_up_reward_units;
    return j;
}
