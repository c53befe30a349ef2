/*
 * Carries one CfgTask row of ten columns between its members and table text, binary data or JSON.
 * Conditions and awards pass through as plain strings, so their inner format is not checked at
 * this stage. The binary reader and writer share an unwritten layout given by their call order,
 * which has to change on both sides at once.
 */
#include "game/config/CfgTask.h"

#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

bool CfgTask::ReadItem(TabFile& tabFile)
{
    // ID and task_id are separate columns with separate members; the capital letters matter, since
    // other rows in this folder use a lowercase id.
    ID = tabFile.Get<int32_t>(COL_ID);
    task_id = tabFile.Get<int32_t>(COL_task_id);
    task_type = tabFile.Get<int32_t>(COL_task_type);
    task_subtype = tabFile.Get<int32_t>(COL_task_subtype);
    task_name = tabFile.Get<std::string>(COL_task_name);
    task_desc = tabFile.Get<std::string>(COL_task_desc);
    accept_level = tabFile.Get<int32_t>(COL_accept_level);
    complete_condition = tabFile.Get<std::string>(COL_complete_condition);
    comm_award = tabFile.Get<std::string>(COL_comm_award);
    // The spelling sence_id is used for the member and the constant alike, so a rename has to
    // cover both.
    sence_id = tabFile.Get<int32_t>(COL_sence_id);
    return true;
}

// Four integers come first, then two strings, so a mistake among the first four loads quietly:
// stored as 1, 100, 2, 3, reversing the first two would give ID 100 and task_id 1.
bool CfgTask::ReadItem(BinaryReaderTabFile& reader)
{
    ID = reader.Read_int();
    task_id = reader.Read_int();
    task_type = reader.Read_int();
    task_subtype = reader.Read_int();
    task_name = reader.Read_string();
    task_desc = reader.Read_string();
    accept_level = reader.Read_int();
    complete_condition = reader.Read_string();
    comm_award = reader.Read_string();
    sence_id = reader.Read_int();
    return true;
}

void CfgTask::WriteItem(BinaryWriterTabFile& writer) const
{
    writer.Write_int(ID);
    writer.Write_int(task_id);
    writer.Write_int(task_type);
    writer.Write_int(task_subtype);
    writer.Write_string(task_name);
    writer.Write_string(task_desc);
    writer.Write_int(accept_level);
    writer.Write_string(complete_condition);
    writer.Write_string(comm_award);
    writer.Write_int(sence_id);
}

std::string CfgTask::WriteItem(TxtWriterTabFile& writer) const
{
    // Starts empty and gathers the whole row, so the result holds this row alone.
    std::string line;
    writer.Write_int(ID, line);
    writer.Write_int(task_id, line);
    writer.Write_int(task_type, line);
    writer.Write_int(task_subtype, line);
    writer.Write_string(task_name, line);
    writer.Write_string(task_desc, line);
    writer.Write_int(accept_level, line);
    writer.Write_string(complete_condition, line);
    writer.Write_string(comm_award, line);
    writer.Write_int(sence_id, line);
    return line;
}

nlohmann::json CfgTask::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    j[COL_ID] = ID;
    j[COL_task_id] = task_id;
    j[COL_task_type] = task_type;
    j[COL_task_subtype] = task_subtype;
    j[COL_task_name] = task_name;
    // Descriptions are likely to hold non-ASCII text, which must be UTF-8 because nlohmann::json
    // throws on invalid bytes when dumping.
    j[COL_task_desc] = task_desc;
    j[COL_accept_level] = accept_level;
    j[COL_complete_condition] = complete_condition;
    j[COL_comm_award] = comm_award;
    j[COL_sence_id] = sence_id;
    return j;
}
