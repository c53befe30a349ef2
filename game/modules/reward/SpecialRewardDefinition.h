#pragma once
// The queue of big rewards waiting to be announced by the sliding banner: first in first out, at
// most one entry per reward type. Rewards are granted when their function runs; the queue only
// announces them, and lives for the run.
#include "game/modules/reward/RewardInfo.h"

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace Com::Orvane::Scripts::Module::Reward {

class SpecialRewardDefinition
{
  public:
    static SpecialRewardDefinition& Instance();

    static void AddToRewardInfos(const RewardInfo& info);
    // The first entry, taken out of the queue; nullopt when it is empty.
    static std::optional<RewardInfo> Remove();
    // Opens the banner on the next entry. While the banner shows, the next entry waits for it to
    // close, so no announcement is replaced before it was seen.
    static void OpenNextSpecialRewardView();

    // For `state`: queued type names in order, and the one showing (null when none).
    static nlohmann::json State();

    std::deque<RewardInfo> rewardInfos;
    // Bound by the open banner: shows an entry.
    std::function<void(const RewardInfo&)> SetSpecialRewardView;
    std::optional<RewardInfo> showing;
};

} // namespace Com::Orvane::Scripts::Module::Reward
