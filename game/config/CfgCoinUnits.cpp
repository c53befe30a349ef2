/*
 * Converts one row between text table, binary stream and JSON. Text input finds cells by column
 * name; binary input relies purely on id then metering order, so it must mirror the binary writer.
 */
#include "game/config/CfgCoinUnits.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgCoinUnits::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    metering = tabFile.Get<std::string>(COL_metering);
    return true;
}

bool CfgCoinUnits::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    metering = reader.Read_string();
    return true;
}

void CfgCoinUnits::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_string(metering);
}

std::string CfgCoinUnits::WriteItem(TxtWriterTabFile& writer) const
{
    // Both calls receive this same string, so call order decides column order.
    std::string line;
    writer.Write_int(id, line);
    writer.Write_string(metering, line);
    return line;
}

nlohmann::json CfgCoinUnits::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_metering] = metering;
    return j;
}
