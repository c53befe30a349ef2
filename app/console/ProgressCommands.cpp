// `state` gains "tasks": the tasks the task window offers now (daily and career), each with its id,
// progress, target, whether it can be claimed and whether it was; and "turntable": the free spins at
// hand, the time the next one comes back (empty when none is due), the last row drawn and whether
// the open wheel is turning; and "celebration": the new vehicle level being celebrated, if any.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/Clock.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgTask.h"
#include "game/modules/task/TaskModel.h"
#include "game/modules/turntable/TurntableModel.h"
#include "game/modules/turntable/TurntableView.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/ui/ViewConsole.h"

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

nlohmann::json TurntableState()
{
    auto& model = Module::Turntable::TurntableModel::Instance();
    int free = model.RemainingLength();
    int64_t next = model.GetNextTime();
    nlohmann::json last = nullptr;
    if (const auto* r = model.lastResult)
    {
        last = {{"id", r->id},
                {"rewardName", r->rewardName},
                {"rewardType", r->rewardType},
                {"rewardNum", r->rewardNum}};
    }
    auto* view = dynamic_cast<Module::Turntable::TurntableView*>(
        Com::Orvane::Core::ViewConsole::FindOpenView("TurntableView"));
    return {{"free", free},
            {"nextRefill", next ? engine::Clock::Format(next) : std::string()},
            {"last", last},
            {"open", view != nullptr},
            {"turning", view && view->openPlaying}};
}

// The phases: "hit" (the two karts drive into each other), "final" (the new one bursts out),
// "infos" (its level, name and income show with Great!).
nlohmann::json CelebrationState()
{
    auto* view = dynamic_cast<Module::UnlockHero::UnlockHeroView*>(
        Com::Orvane::Core::ViewConsole::FindOpenView("UnlockHeroView"));
    if (!view || !view->next)
    {
        return nullptr;
    }
    return {{"level", view->next->id}, {"phase", view->Phase()}, {"covered", view->Covered()}};
}

} // namespace

void RegisterProgressCommands()
{
    Console::AddStateField("turntable",
                           [](GameRun&, nlohmann::json& s) { s["turntable"] = TurntableState(); });
    Console::AddStateField("celebration",
                           [](GameRun&, nlohmann::json& s) { s["celebration"] = CelebrationState(); });
    Console::AddStateField("tasks", [](GameRun&, nlohmann::json& s) { s["tasks"] = TasksState(); });
}

} // namespace lapmerge
