/*
 * Loads, saves and exports one CfgSystemUnlock row with five integers and two strings. Text input
 * looks values up by column name, while binary input takes them in sequence. Nothing is checked
 * against other tables here, so guide_id and image_path may refer to things that don't exist.
 */
#include "game/config/CfgSystemUnlock.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgSystemUnlock::ReadItem(TabFile& tabFile)
{
    id = tabFile.Get<int32_t>(COL_id);
    type = tabFile.Get<int32_t>(COL_type);
    system_name = tabFile.Get<std::string>(COL_system_name);
    user_level = tabFile.Get<int32_t>(COL_user_level);
    hero_level = tabFile.Get<int32_t>(COL_hero_level);
    guide_id = tabFile.Get<int32_t>(COL_guide_id);
    image_path = tabFile.Get<std::string>(COL_image_path);
    return true;
}

// Mirrors the binary WriteItem call for call. The three integers between the strings are the easy
// ones to mix up: stored as 5, 10, 3, they must land in user_level, hero_level and guide_id in
// that order.
bool CfgSystemUnlock::ReadItem(BinaryReaderTabFile& reader)
{
    id = reader.Read_int();
    type = reader.Read_int();
    system_name = reader.Read_string();
    user_level = reader.Read_int();
    hero_level = reader.Read_int();
    guide_id = reader.Read_int();
    image_path = reader.Read_string();
    return true;
}

void CfgSystemUnlock::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(id);
    writer.Write_int(type);
    writer.Write_string(system_name);
    writer.Write_int(user_level);
    writer.Write_int(hero_level);
    writer.Write_int(guide_id);
    writer.Write_string(image_path);
}

// Takes the same columns in the same order as the binary overload; the writer's type selects which
// one is called.
std::string CfgSystemUnlock::WriteItem(TxtWriterTabFile& writer) const
{
    std::string line;
    writer.Write_int(id, line);
    writer.Write_int(type, line);
    writer.Write_string(system_name, line);
    writer.Write_int(user_level, line);
    writer.Write_int(hero_level, line);
    writer.Write_int(guide_id, line);
    writer.Write_string(image_path, line);
    return line;
}

nlohmann::json CfgSystemUnlock::ToJson() const
{
    // Starting from an object fixes the JSON type, and its default map keeps keys sorted, so the
    // order of these assignments doesn't affect the output.
    nlohmann::json j = nlohmann::json::object();
    j[COL_id] = id;
    j[COL_type] = type;
    j[COL_system_name] = system_name;
    j[COL_user_level] = user_level;
    j[COL_hero_level] = hero_level;
    j[COL_guide_id] = guide_id;
    j[COL_image_path] = image_path;
    return j;
}
