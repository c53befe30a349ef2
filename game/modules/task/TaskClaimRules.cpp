// What a task map read back may say. A chain's tasks are offered one after the other and each only
// once the one before it is claimed, so a claimed task means every earlier task of its chain was
// claimed too, and its count reached the task's target. A map that is lost outright can be worked
// out only from the counts: a task already complete may have been paid, so it counts as claimed.
#include "game/config/CfgTask.h"
#include "game/modules/task/TaskModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoConstant.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Task {

namespace {

// The chains: runs of tasks of one subtype among the career tasks and the ranking tasks.
constexpr int kChainRanges[][2] = {{3, 63}, {116, 125}};

} // namespace

int TaskModel::SettleRewardState(std::map<std::string, bool>& state) const
{
    int marked = 0;
    for (const auto& range : kChainRanges)
    {
        // Walked backwards: every task before a claimed one of the same subtype is claimed.
        int claimedSubtype = -1;
        for (int id = range[1]; id >= range[0]; --id)
        {
            const CfgTask* t = Task(id);
            if (!t)
            {
                continue;
            }
            if (t->task_subtype != claimedSubtype)
            {
                claimedSubtype = -1;
            }
            bool& claimed = state[std::to_string(id)];
            if (claimedSubtype == t->task_subtype && !claimed)
            {
                claimed = true;
                ++marked;
            }
            if (claimed)
            {
                claimedSubtype = t->task_subtype;
            }
        }
    }
    return marked;
}

std::map<std::string, bool> TaskModel::ClaimedByProgress()
{
    auto state = GetDefaultRewardState();
    // The daily counts as stored: reading them through the player model runs the day check, which
    // may start a new day on the very map being worked out.
    using K = Player::PlayerInfoConstant;
    const int daily[] = {Core::GameDataManager::GetInt(K::CombineCarNum, 0),
                         Core::GameDataManager::GetInt(K::WatchedADNum, 0)};
    for (int id : {1, 2})
    {
        if (const CfgTask* t = Task(id))
        {
            state[std::to_string(id)] = daily[id - 1] >= Target(*t);
        }
    }
    for (int id = kChainRanges[0][0]; id <= kChainRanges[0][1]; ++id)
    {
        if (const CfgTask* t = Task(id))
        {
            state[std::to_string(id)] = IsComplete(*t);
        }
    }
    return state;
}

int TaskModel::CountsFromClaims(std::map<std::string, int>& counts,
                                const std::map<std::string, bool>& state) const
{
    int raised = 0;
    for (int id = kChainRanges[0][0]; id <= kChainRanges[0][1]; ++id)
    {
        const CfgTask* t = Task(id);
        auto claimed = t ? state.find(std::to_string(id)) : state.end();
        if (claimed == state.end() || !claimed->second)
        {
            continue;
        }
        const Parsed* p = ParsedOf(*t);
        int& count = counts[std::to_string(p ? p->conditionFront : GetCompleteConditionFront(*t))];
        int needed = p ? p->conditionNum : GetCompleteConditionNum(*t);
        if (count < needed)
        {
            count = needed;
            ++raised;
        }
    }
    return raised;
}

} // namespace Com::Orvane::Scripts::Module::Task
