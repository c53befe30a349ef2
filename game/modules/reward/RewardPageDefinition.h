#pragma once
// The door to the open reward page: a caller opens RewardPageView on Top (bound at once) and then
// sets the reward it shows. With no page open, setting a target does nothing.
#include "game/modules/reward/RewardType.h"

#include <functional>

namespace Com::Orvane::Scripts::Module::Reward {

class RewardPageDefinition
{
  public:
    using Callback = std::function<void()>;
    using TargetFunc = std::function<void(RewardType, int, int, Callback)>;

    static RewardPageDefinition& Instance();

    void SetRewardTarget(RewardType type, int num, int imageType, Callback callback);
    void SetRewardTarget(RewardType type, int num, Callback callback)
    {
        SetRewardTarget(type, num, 0, std::move(callback));
    }
    void SetRewardTarget(RewardType type, Callback callback)
    {
        SetRewardTarget(type, 1, 0, std::move(callback));
    }

    TargetFunc setRewardTargetFunc;
};

} // namespace Com::Orvane::Scripts::Module::Reward
