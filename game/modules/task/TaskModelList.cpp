// The task window's list: the daily section, then the career section, where chains show their
// claimable tasks first and open a further task of a chain only when the one before it is done.
#include "engine/core/Clock.h"
#include "game/config/CfgTask.h"
#include "game/core/LanguageManager.h"
#include "game/core/TimeUtils.h"
#include "game/modules/task/TaskModel.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVGridDataList.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Task {

using Player::PlayerInfoModel;

namespace {

// Ids are 1-based row positions in the task table. The model's constructor, the claim rules and
// IsRankTask repeat these ranges, so they have to change together.
constexpr int kDailyMerge = 1;
constexpr int kDailyAd = 2;
constexpr int kFirstCareer = 3;
constexpr int kLastCareer = 63;
constexpr int kFirstRank = 116;
constexpr int kLastRank = 125;

Core::GridItem Title(const std::string& text)
{
    return std::make_shared<TaskEntry>(TaskEntry{text, nullptr});
}

Core::GridItem Row(const CfgTask* task)
{
    return std::make_shared<TaskEntry>(TaskEntry{{}, task});
}

} // namespace

bool TaskModel::IsClaimed(int id)
{
    return PlayerInfoModel::Instance().IsTaskRewardTaken(id);
}

void TaskModel::MarkClaimed(int id)
{
    PlayerInfoModel::Instance().SetTaskRewardTaken(std::to_string(id), true);
    RefreshData();
}

int TaskModel::Target(const CfgTask& task)
{
    const Parsed* known = ParsedOf(task);
    return known ? known->conditionNum : GetCompleteConditionNum(task);
}

// The pointer is compared as well as the id, so a row that is not this model's own gets nullptr
// and callers parse its texts instead. tasks and parsed share one index.
const TaskModel::Parsed* TaskModel::ParsedOf(const CfgTask& task) const
{
    auto i = static_cast<size_t>(task.ID - 1);
    return task.ID >= 1 && i < tasks.size() && tasks[i] == &task ? &parsed[i] : nullptr;
}

int TaskModel::Current(const CfgTask& task)
{
    auto& player = PlayerInfoModel::Instance();
    if (IsRankTask(task.ID))
    {
        // IsComplete must settle rank tasks without asking Current, or the two would call each
        // other endlessly.
        return IsComplete(task) ? 1 : 0;
    }
    switch (task.ID)
    {
    case kDailyMerge:
        return player.CombineCarNum();
    case kDailyAd:
        return player.WatchedADNum();
    default: {
        const Parsed* p = ParsedOf(task);
        // The front number is the vehicle level whose count is wanted: "4|10" reads level 4, and
        // Target answers 10.
        return player.GetAcquireCarNum(p ? p->conditionFront : GetCompleteConditionFront(task));
    }
    }
}

bool TaskModel::IsComplete(const CfgTask& task)
{
    if (IsRankTask(task.ID))
    {
        // A smaller place is a better one; the stored ranking is never below 1.
        return Target(task) >= PlayerInfoModel::Instance().RoleRank();
    }
    return Current(task) >= Target(task);
}

// A task is visited when it is unclaimed, its accept_level is reached, and it starts a run of its
// subtype or follows a complete task. If one subtype needs 5, 10, 20 and 40, the count is 12 and
// the first is claimed, then 10 is visited as complete, 20 as open, and 40 is left out because 20
// is not met.
template <typename Visit> bool TaskModel::VisitListedPart(int first, int last, Visit&& visit)
{
    auto& player = PlayerInfoModel::Instance();
    int unlocked = player.RoleUnlockHero();
    int previousSubtype = 0;
    // Whether the task before was complete, worked out only when asked: most tasks are claimed or
    // locked, and IsComplete asks the player's counts.
    const CfgTask* previous = nullptr;
    // Captured by reference, so it follows the walk. A claimed task must pass it too: a count
    // below its target would hide the next one, and CountsFromClaims raises such counts for career
    // tasks.
    auto previousComplete = [this, &previous] { return previous && IsComplete(*previous); };
    bool previousClaimed = false;
    for (int id = first; id <= last; ++id)
    {
        const CfgTask* t = Task(id);
        if (!t)
        {
            continue;
        }
        if (player.IsTaskRewardTaken(id))
        {
            previousClaimed = true;
        }
        else
        {
            if (unlocked >= t->accept_level)
            {
                bool listed = false;
                if (t->task_subtype != previousSubtype)
                {
                    listed = true;
                }
                else if (previousComplete())
                {
                    // A career task needs only a complete predecessor, claimed or not. A rank task
                    // also needs it claimed, so a place that meets several targets offers them one
                    // at a time.
                    listed = !IsRankTask(id) ||
                             (previousClaimed && player.RoleAchievement() < GetCommAwardNum(*t));
                }
                if (listed && visit(t, IsComplete(*t)))
                {
                    return true;
                }
            }
            previousClaimed = false;
        }
        previousSubtype = t->task_subtype;
        previous = t;
    }
    return false;
}

void TaskModel::ResolveTaskDataPart(Core::OVGridDataList& list, int index, int first, int last)
{
    // Complete tasks all go in at the same index and push earlier ones down, so 3 and 7 end up as
    // 7, 3; open ones keep id order. Returning false lets the walk reach the last id.
    VisitListedPart(first, last, [&list, index](const CfgTask* t, bool complete) {
        list.Insert(complete ? index : list.Count(), Row(t));
        return false;
    });
}

bool TaskModel::HasClaimableTask()
{
    for (int id : {kDailyMerge, kDailyAd})
    {
        if (const CfgTask* t = Task(id); t && !IsClaimed(id) && IsComplete(*t))
        {
            return true;
        }
    }
    auto complete = [](const CfgTask*, bool isComplete) { return isComplete; };
    return VisitListedPart(kFirstCareer, kLastCareer, complete) ||
           VisitListedPart(kFirstRank, kLastRank, complete);
}

std::shared_ptr<Core::OVGridDataList> TaskModel::TaskData()
{
    auto list = std::make_shared<Core::OVGridDataList>();
    // Built off the bus: the grid takes the whole list at once.
    list->Insert(0, Title(Core::LanguageManager::Instance().Text("task_daily", "Daily")));
    bool anyDaily = false;
    for (int id : {kDailyMerge, kDailyAd})
    {
        anyDaily = anyDaily || Task(id);
        if (Task(id) && !IsClaimed(id))
        {
            list->Insert(list->Count(), Row(Task(id)));
        }
    }
    if (list->Count() == 1 && !anyDaily)
    {
        list->RemoveAt(0);
    }
    else if (list->Count() == 1)
    {
        // Both done: say when the next ones come rather than leave the day's heading bare.
        constexpr int64_t kSecondsPerDay = 86400;
        int64_t seconds = Core::NetTime::Now().ticks / engine::Clock::TicksPerSecond;
        // Rounds down to the start of the day and adds one day: 90,000 s gives 90,000 - 3,600 +
        // 86,400 = 172,800. Exactly at midnight the wait is a full day.
        int64_t at = seconds - seconds % kSecondsPerDay + kSecondsPerDay;
        list->Insert(list->Count(), std::make_shared<TaskEntry>(TaskEntry{ComeBackText(at), nullptr, at}));
    }
    list->Insert(list->Count(), Title(Core::LanguageManager::Instance().Text("task_career", "Career")));
    // The first place under the Career title. If the count still equals it after both walks,
    // nothing was listed and the title is removed. The rank walk uses it too, so complete rank
    // tasks land above complete career ones.
    int index = list->Count();
    ResolveTaskDataPart(*list, index, kFirstCareer, kLastCareer);
    ResolveTaskDataPart(*list, index, kFirstRank, kLastRank);
    if (list->Count() == index)
    {
        list->RemoveAt(index - 1);
    }
    return list;
}

std::string TaskModel::ComeBackText(int64_t newTasksAt)
{
    int64_t seconds = Core::NetTime::Now().ticks / engine::Clock::TicksPerSecond;
    // Held at zero in case the moment passes before the list is built again.
    std::string left = Core::Utils::TimeUtils::FormatBy_HHMMSS(std::max<int64_t>(0, newTasksAt - seconds));
    return Core::LanguageManager::Instance().Fill("task_come_back", "Come back tomorrow: new tasks in {}",
                                                  {left});
}

std::vector<const CfgTask*> TaskModel::OfferedTasks()
{
    std::vector<const CfgTask*> offered;
    auto list = TaskData();
    for (const auto& item : list->mListData)
    {
        // TaskData puts only TaskEntry objects in the list, which makes this cast valid. The
        // pointers collected are table rows, not entries, so they outlive the list.
        if (const auto* entry = static_cast<const TaskEntry*>(item.get()); entry->task)
        {
            offered.push_back(entry->task);
        }
    }
    return offered;
}

} // namespace Com::Orvane::Scripts::Module::Task
