#pragma once
// Task bookkeeping: the day roll-over, the default claimed-state and acquire maps, the career chains
// by vehicle level, and the checks that light the task red point. The model follows the player
// model's progress notifications and gives the sync driver its day check.
#include "engine/core/Delegate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CfgTask;

namespace Com::Orvane::Core {
class OVGridDataList;
}

namespace Com::Orvane::Scripts::Module::Task {

// One entry of the task window's list: a section title ("Daily", "Career") or a task row.
struct TaskEntry
{
    std::string title;
    const CfgTask* task = nullptr;
    // A "come back tomorrow" title: the game-clock second the next daily tasks come, counted down.
    int64_t newTasksAt = 0;
};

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
    // The rules the player model applies to task maps read back (see PlayerInfoModel): a chain's
    // tasks are claimed in order, a lost map counts what is complete as claimed, and counts are at
    // least what the claimed tasks needed. Each answers how many entries it changed.
    int SettleRewardState(std::map<std::string, bool>& state) const;
    std::map<std::string, bool> ClaimedByProgress();
    int CountsFromClaims(std::map<std::string, int>& counts, const std::map<std::string, bool>& state) const;

    static int GetCompleteConditionFront(const CfgTask& task);
    static int GetCompleteConditionNum(const CfgTask& task);
    static int GetCommAwardId(const CfgTask& task);
    static int GetCommAwardNum(const CfgTask& task);
    // The row of task `id` (the id-th row), or nullptr.
    const CfgTask* Task(int id) const;

    // The task window's list, built afresh from the claimed states and counts.
    std::shared_ptr<Core::OVGridDataList> TaskData();
    // Lists the offered tasks of ids first..last: complete ones inserted at `index`, open ones at the end.
    void ResolveTaskDataPart(Core::OVGridDataList& list, int index, int first, int last);
    // A task's progress towards its target (rank tasks count 1 of 1 once met).
    int Current(const CfgTask& task);
    int Target(const CfgTask& task);
    bool IsComplete(const CfgTask& task);
    bool IsClaimed(int id);
    // Marks a granted task claimed and writes the claimed states at once, so the grant and the
    // mark land in the save together.
    void MarkClaimed(int id);
    static bool IsRankTask(int id) { return id >= 116 && id <= 125; }
    // "Come back tomorrow: new tasks in HH:MM:SS" with the time left now until `newTasksAt`.
    static std::string ComeBackText(int64_t newTasksAt);
    // The offered tasks for the console: id, progress, target, claimable, claimed.
    std::vector<const CfgTask*> OfferedTasks();
    // Whether one of the offered tasks is complete (and so claimable), with no list built.
    bool HasClaimableTask();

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
    // Walks the tasks of ids first..last the task list shows, calling visit(task, complete) in id
    // order; stops and answers true when visit does.
    template <typename Visit> bool VisitListedPart(int first, int last, Visit&& visit);

    // A row's numbers as the Get... functions read them from its texts; the table does not change
    // while the model lives (the model keeps pointers to its rows).
    struct Parsed
    {
        int conditionFront = 0;
        int conditionNum = 0;
    };
    // The parsed numbers of a row of this model's table, or nullptr for another row.
    const Parsed* ParsedOf(const CfgTask& task) const;

    std::vector<const CfgTask*> tasks;
    std::vector<Parsed> parsed;
    std::map<int, std::vector<const CfgTask*>> carLevelTaskMap;
};

} // namespace Com::Orvane::Scripts::Module::Task
