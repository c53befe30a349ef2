#pragma once
// Task bookkeeping: the day roll-over, the default claimed-state and acquire maps, the career chains
// by vehicle level, and the checks that light the task red point. The model follows the player
// model's progress notifications and gives the sync driver its day check.
#include "engine/core/Delegate.h"

#include <map>
#include <string>
#include <vector>

class CfgTask;

namespace Com::Orvane::Scripts::Module::Task {

class TaskModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Task.TaskModel";
    static constexpr const char* RedPointName = "TaskButton";
    static constexpr const char* RedPointText = "New!";

    TaskModel();
    static TaskModel& Instance();
    // Makes the model, so that it follows the player's progress from the start.
    static void Install();

    // True once per new day of the game clock; the first true starts the new day for the tasks.
    bool IsAnotherDay();
    std::map<std::string, bool> GetDefaultRewardState() const;
    std::map<std::string, int> GetDefaultAcquireCarNum() const;

    static int GetCompleteConditionFront(const CfgTask& task);
    static int GetCompleteConditionNum(const CfgTask& task);
    static int GetCommAwardId(const CfgTask& task);
    static int GetCommAwardNum(const CfgTask& task);
    // The row of task `id` (the id-th row), or nullptr.
    const CfgTask* Task(int id) const;
    const std::map<int, std::vector<const CfgTask*>>& CarLevelTaskMap() const { return carLevelTaskMap; }

    // Red-point checks: each may only switch the task button's red point on.
    void CheckDailyMerge();
    void CheckDailyAd();
    void CheckCareer(int level);

    // Run whenever task progress changes.
    engine::Delegate<> OnRefreshData;
    void RefreshData() { OnRefreshData.Invoke(); }
    // Where the checks light a red point (name, text); the model itself passes it on to the
    // named red points, which keep it until the task button's badge exists.
    engine::Delegate<const std::string&, const std::string&> OnRedPoint;

  private:
    void Follow();
    void LightRedPoint();
    void EmptyHook() {}

    std::vector<const CfgTask*> tasks;
    std::map<int, std::vector<const CfgTask*>> carLevelTaskMap;
};

} // namespace Com::Orvane::Scripts::Module::Task
