#include "game/modules/task/TaskModel.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "game/config/CfgTaskMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/persistence/DataSyncManager.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"

#include <cstdlib>
#include <optional>
#include <set>

namespace Com::Orvane::Scripts::Module::Task {

using Player::PlayerInfoModel;

namespace {

constexpr const char* kSavedDailyTime = "SavedDailyTime";

int ToInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

// Days since 0001-01-01 of a stored "yyyy-MM-dd", or nothing for text that is not a day.
std::optional<int64_t> DayNumber(const std::string& text)
{
    auto ticks = text.size() == 10 ? engine::Clock::Parse(text) : std::nullopt;
    if (!ticks)
    {
        return std::nullopt;
    }
    return *ticks / (engine::Clock::TicksPerSecond * 86400);
}

} // namespace

TaskModel::TaskModel()
{
    auto& mgr = ::DBConfigManager::Instance().cfgTaskMgr();
    for (const auto& row : mgr.list)
    {
        tasks.push_back(row.get());
        parsed.push_back({GetCompleteConditionFront(*row), GetCompleteConditionNum(*row)});
    }
    // The career chains: rows 2 to 62 (tasks 3 to 63), grouped by the vehicle level they count.
    int previousKey = -1;
    for (size_t i = 2; i <= 62 && i < tasks.size(); ++i)
    {
        int key = GetCompleteConditionFront(*tasks[i]);
        if (key != previousKey)
        {
            carLevelTaskMap.try_emplace(key);
            previousKey = key;
        }
        carLevelTaskMap[key].push_back(tasks[i]);
    }
    OnRefreshData.Add(engine::Listener<>::Tagged(this, "empty-hook", [] {}));
    OnRedPoint.Add(engine::Listener<const std::string&, const std::string&>::Tagged(
        this, "red-point", [](const std::string& name, const std::string& text) {
            RedPoint::RedPointDefinition::Instance().SetRedPointActive(name, true, text);
        }));
    Follow();
}

void TaskModel::Follow()
{
    // The player model only announces its progress; the tasks are checked here.
    auto& player = PlayerInfoModel::Instance();
    player.defaultTaskRewardState = [] { return Instance().GetDefaultRewardState(); };
    player.defaultAcquireCarNum = [] { return Instance().GetDefaultAcquireCarNum(); };
    player.settleTaskRewardState = [](std::map<std::string, bool>& state) {
        return Instance().SettleRewardState(state);
    };
    player.claimedByProgress = [] { return Instance().ClaimedByProgress(); };
    player.countsFromClaims = [](std::map<std::string, int>& counts,
                                 const std::map<std::string, bool>& state) {
        return Instance().CountsFromClaims(counts, state);
    };
    auto& progress = Player::PlayerInfoDefinition::Instance();
    progress.c_DayCheck.Add(engine::Listener<>::Tagged(this, "day-check", [] { Instance().IsAnotherDay(); }));
    progress.c_WatchedADNum.Add(engine::Listener<int>::Tagged(this, "daily-ad", [](int) {
        auto& model = Instance();
        model.CheckDailyAd();
        model.RefreshData();
    }));
    progress.c_CombineCarNum.Add(engine::Listener<int>::Tagged(this, "daily-merge", [](int) {
        auto& model = Instance();
        model.CheckDailyMerge();
        model.RefreshData();
    }));
    progress.c_AcquireCarNum.Add(engine::Listener<int>::Tagged(this, "career", [](int level) {
        auto& model = Instance();
        model.CheckCareer(level);
        model.RefreshData();
    }));
    progress.c_RoleRank.Add(
        engine::Listener<int>::Tagged(this, "rank", [](int) { Instance().RefreshData(); }));

    // The day check at start is the tasks' day; a new one draws a new ranking place.
    auto& sync = Core::DataSyncManager::Instance();
    sync.isAnotherDay = [] { return Instance().IsAnotherDay(); };
    sync.onAnotherDay = [] {
        // Until the ranking comes from the server, a new day draws a place in [10,000, 50,000,000).
        PlayerInfoModel::Instance().SetRoleRank(engine::World::Current().GetRandom().Range(10000, 50000000));
    };
}

void TaskModel::Install()
{
    Instance();
}

TaskModel& TaskModel::Instance()
{
    auto& world = engine::World::Current();
    if (auto* model = world.Find<TaskModel>())
    {
        return *model;
    }
    auto& model = world.Get<TaskModel>();
    model.RefreshData();
    return model;
}

const CfgTask* TaskModel::Task(int id) const
{
    return id >= 1 && static_cast<size_t>(id) <= tasks.size() ? tasks[static_cast<size_t>(id - 1)] : nullptr;
}

int TaskModel::GetCompleteConditionFront(const CfgTask& task)
{
    auto bar = task.complete_condition.find('|');
    return bar == std::string::npos ? 0 : ToInt(task.complete_condition.substr(0, bar));
}

int TaskModel::GetCompleteConditionNum(const CfgTask& task)
{
    const auto& c = task.complete_condition;
    auto bar = c.rfind('|');
    if (bar != std::string::npos)
    {
        return ToInt(c.substr(bar + 1));
    }
    auto dot = c.find('.');
    return ToInt(dot == std::string::npos ? c : c.substr(0, dot));
}

int TaskModel::GetCommAwardId(const CfgTask& task)
{
    auto bar = task.comm_award.find('|');
    return ToInt(bar == std::string::npos ? task.comm_award : task.comm_award.substr(0, bar));
}

int TaskModel::GetCommAwardNum(const CfgTask& task)
{
    auto bar = task.comm_award.find('|');
    return bar == std::string::npos ? 0 : ToInt(task.comm_award.substr(bar + 1));
}

std::map<std::string, bool> TaskModel::GetDefaultRewardState() const
{
    std::map<std::string, bool> state;
    for (const CfgTask* t : tasks)
    {
        if (t->scene_id == 1)
        {
            state[std::to_string(t->ID)] = false;
        }
    }
    return state;
}

std::map<std::string, int> TaskModel::GetDefaultAcquireCarNum() const
{
    std::map<std::string, int> counts;
    for (int id = 3; id <= 63; ++id)
    {
        if (const CfgTask* t = Task(id))
        {
            counts[std::to_string(GetCompleteConditionFront(*t))] = 0;
        }
    }
    return counts;
}

bool TaskModel::IsAnotherDay()
{
    std::string today = Core::NetTime::Today().ToString().substr(0, 10);
    // Only a later day is a new one: a clock set back a few hours (or a save played ahead of this
    // device's clock) must not draw a new rank and reset the daily tasks on every launch that
    // crosses midnight back and forth. A stored day more than one day ahead was written by a wrong
    // clock and counts as over, as the game's own day test has it, so it cannot hold the day back.
    auto saved = DayNumber(Core::GameDataManager::GetString(kSavedDailyTime, ""));
    auto now = DayNumber(today);
    if (saved && now && *now <= *saved && *saved - *now <= 1)
    {
        return false;
    }
    Core::GameDataManager::SetString(kSavedDailyTime, today);
    PlayerInfoModel::Instance().StartNewDay();
    return true;
}

void TaskModel::LightRedPoint()
{
    OnRedPoint.Invoke(RedPointName, RedPointText);
}

void TaskModel::CheckDailyMerge()
{
    const CfgTask* t = Task(1);
    if (t && PlayerInfoModel::Instance().CombineCarNum() >= GetCompleteConditionNum(*t))
    {
        LightRedPoint();
    }
}

void TaskModel::CheckDailyAd()
{
    const CfgTask* t = Task(2);
    if (t && PlayerInfoModel::Instance().WatchedADNum() >= GetCompleteConditionNum(*t))
    {
        LightRedPoint();
    }
}

void TaskModel::CheckCareer(int level)
{
    auto it = carLevelTaskMap.find(level);
    if (it == carLevelTaskMap.end())
    {
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    int count = player.GetAcquireCarNum(level);
    for (const CfgTask* t : it->second)
    {
        if (!player.IsTaskRewardTaken(t->ID) && count >= GetCompleteConditionNum(*t))
        {
            LightRedPoint();
            return;
        }
    }
}

} // namespace Com::Orvane::Scripts::Module::Task
