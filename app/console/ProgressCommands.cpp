// `state` gains "tasks": the tasks the task window offers now (daily and career), each with its id,
// progress, target, whether it can be claimed and whether it was.
#include "app/console/Console.h"
#include "game/config/CfgTask.h"
#include "game/modules/task/TaskModel.h"

namespace lapmerge {
namespace {

namespace Module = Com::Orvane::Scripts::Module;

nlohmann::json TasksState()
{
    auto& model = Module::Task::TaskModel::Instance();
    nlohmann::json offered = nlohmann::json::array();
    for (const CfgTask* t : model.OfferedTasks())
    {
        bool claimed = model.IsClaimed(t->ID);
        bool complete = model.IsComplete(*t);
        bool rank = Module::Task::TaskModel::IsRankTask(t->ID);
        offered.push_back({{"id", t->ID},
                           {"daily", t->ID <= 2},
                           {"progress", model.Current(*t)},
                           {"target", rank ? 1 : model.Target(*t)},
                           {"claimable", complete && !claimed},
                           {"claimed", claimed}});
    }
    return {{"offered", offered}};
}

const bool kRegistered = [] {
    Console::AddStateField("tasks", [](GameRun&, nlohmann::json& s) { s["tasks"] = TasksState(); });
    return true;
}();

} // namespace
} // namespace lapmerge
