/*
 * Carries one equipment row in from named text cells or a binary sequence, and out to binary, a
 * text line or JSON. The binary reader and writer share no schema object, so their seven calls
 * must stay in the same order and types. The text path tolerates reordered columns because each
 * Get names its cell.
 */
#include "game/config/CfgEquipmentInfomain.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgEquipmentInfomain::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    equip_name = tabFile.Get<std::string>(COL_equip_name);
    equip_type = tabFile.Get<int32_t>(COL_equip_type);
    equip_value = tabFile.Get<float>(COL_equip_value);
    equip_price = tabFile.Get<float>(COL_equip_price);
    equip_price_unit = tabFile.Get<int32_t>(COL_equip_price_unit);
    equip_level = tabFile.Get<int32_t>(COL_equip_level);
    return true;
}

bool CfgEquipmentInfomain::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    equip_name = reader.Read_string();
    equip_type = reader.Read_int();
    // From here the order is float, float, int, int; reading equip_price_unit as a float would
    // misinterpret the stored integer.
    equip_value = reader.Read_float();
    equip_price = reader.Read_float();
    equip_price_unit = reader.Read_int();
    equip_level = reader.Read_int();
    return true;
}

void CfgEquipmentInfomain::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(equip_name);
    writer.Write_int(equip_type);
    writer.Write_float(equip_value);
    writer.Write_float(equip_price);
    writer.Write_int(equip_price_unit);
    writer.Write_int(equip_level);
}

std::string CfgEquipmentInfomain::WriteItem(TxtWriterTabFile& writer) const
{
    // The same string passes through all seven calls and is returned whole.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(equip_name, line);
    writer.Write_int(equip_type, line);
    writer.Write_float(equip_value, line);
    writer.Write_float(equip_price, line);
    writer.Write_int(equip_price_unit, line);
    writer.Write_int(equip_level, line);
    return line;
}

nlohmann::json CfgEquipmentInfomain::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_equip_name] = equip_name;
    j[COL_equip_type] = equip_type;
    // The library stores floats as double, so 0.1f is held as about 0.10000000149 rather than 0.1.
    j[COL_equip_value] = equip_value;
    j[COL_equip_price] = equip_price;
    j[COL_equip_price_unit] = equip_price_unit;
    j[COL_equip_level] = equip_level;
    return j;
}
