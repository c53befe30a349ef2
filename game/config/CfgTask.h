/*
 * Describes one task row as a plain record: column names, members that start at zero or empty, and
 * the list in Fields() that ties each name to its member. CCfgMgrBase reads, writes and compares
 * such records without naming a column itself.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgTask : public TabRecord<CfgTask, int32_t>
{
  public:
    static constexpr const char* COL_ID = "ID";
    static constexpr const char* COL_task_id = "task_id";
    static constexpr const char* COL_task_type = "task_type";
    static constexpr const char* COL_task_subtype = "task_subtype";
    static constexpr const char* COL_task_name = "task_name";
    static constexpr const char* COL_task_desc = "task_desc";
    static constexpr const char* COL_accept_level = "accept_level";
    static constexpr const char* COL_complete_condition = "complete_condition";
    static constexpr const char* COL_comm_award = "comm_award";
    /* The column string is spelled differently from the member, and only the pair in Fields()
       joins them. */
    static constexpr const char* COL_scene_id = "sence_id";

    int32_t ID = 0;
    int32_t task_id = 0;
    int32_t task_type = 0;
    int32_t task_subtype = 0;
    std::string task_name;
    std::string task_desc;
    int32_t accept_level = 0;
    std::string complete_condition;
    std::string comm_award;
    int32_t scene_id = 0;

    /* A new member needs its own entry here to get a column. The defaulted operator== below
       compares it either way. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_ID, &CfgTask::ID),
            Field(COL_task_id, &CfgTask::task_id),
            Field(COL_task_type, &CfgTask::task_type),
            Field(COL_task_subtype, &CfgTask::task_subtype),
            Field(COL_task_name, &CfgTask::task_name),
            Field(COL_task_desc, &CfgTask::task_desc),
            Field(COL_accept_level, &CfgTask::accept_level),
            Field(COL_complete_condition, &CfgTask::complete_condition),
            Field(COL_comm_award, &CfgTask::comm_award),
            Field(COL_scene_id, &CfgTask::scene_id),
        };
    }
    bool operator==(const CfgTask&) const = default;
};
