#pragma once
#include "game/config/ITabItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class CfgTask : public ITabItem, public ITabItemWith1Key<int32_t>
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
    static constexpr const char* COL_sence_id = "sence_id";

    int32_t ID = 0;
    int32_t task_id = 0;
    int32_t task_type = 0;
    int32_t task_subtype = 0;
    std::string task_name;
    std::string task_desc;
    int32_t accept_level = 0;
    std::string complete_condition;
    std::string comm_award;
    int32_t sence_id = 0;

    int32_t GetKey1() const override { return ID; }
    bool ReadItem(TabFile& tabFile) override;
    bool ReadItem(BinaryReaderTabFile& reader) override;
    void WriteItem(BinaryWriterTabFile& writer) const override;
    std::string WriteItem(TxtWriterTabFile& writer) const override;
    nlohmann::json ToJson() const;
    bool operator==(const CfgTask&) const = default;
};
