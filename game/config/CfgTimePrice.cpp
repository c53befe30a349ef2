/*
 * Carries one time price row in and out of its text, binary and JSON forms. Tab text finds its
 * cells by column name, while the binary and text writers emit bare values in a fixed order.
 */
#include "game/config/CfgTimePrice.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgTimePrice::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    time_hour = tabFile.Get<int32_t>(COL_time_hour);
    time_type = tabFile.Get<int32_t>(COL_time_type);
    diamond_price = tabFile.Get<int32_t>(COL_diamond_price);
    diamond_increase = tabFile.Get<int32_t>(COL_diamond_increase);
    time_pic = tabFile.Get<std::string>(COL_time_pic);
    return true;
}

bool CfgTimePrice::ReadItem(BinaryReaderTabFile& reader)
{
    // Five integers and then the string: the order must match the binary WriteItem, since a swap
    // of two integers would load without complaint into the wrong fields.
    id = reader.Read_int();
    time_hour = reader.Read_int();
    time_type = reader.Read_int();
    diamond_price = reader.Read_int();
    diamond_increase = reader.Read_int();
    time_pic = reader.Read_string();
    return true;
}

void CfgTimePrice::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(time_hour);
    writer.Write_int(time_type);
    writer.Write_int(diamond_price);
    writer.Write_int(diamond_increase);
    writer.Write_string(time_pic);
}

std::string CfgTimePrice::WriteItem(TxtWriterTabFile& writer) const
{
    // Each call below adds one cell; their order decides the column order of the exported text.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(time_hour, line);
    writer.Write_int(time_type, line);
    writer.Write_int(diamond_price, line);
    writer.Write_int(diamond_increase, line);
    writer.Write_string(time_pic, line);
    return line;
}

nlohmann::json CfgTimePrice::ToJson() const
{
    // The default nlohmann object sorts its keys, so diamond_increase comes first in a dump and id
    // third, whatever the order of these assignments.
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_time_hour] = time_hour;
    j[COL_time_type] = time_type;
    j[COL_diamond_price] = diamond_price;
    j[COL_diamond_increase] = diamond_increase;
    j[COL_time_pic] = time_pic;
    return j;
}
