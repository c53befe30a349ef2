#pragma once
// The picture and text of each reward type.
#include "game/modules/reward/RewardInfo.h"

#include <string>

namespace Com::Orvane::Scripts::Module::Reward {

class RewardPageModel
{
  public:
    static RewardPageModel& Instance();

    // imageType is accepted for callers that pass it; no picture depends on it.
    RewardInfo GetRewardInfo(RewardType type, int num, int imageType = 0) const;
    static std::string GetAchievementImage(int n);
};

} // namespace Com::Orvane::Scripts::Module::Reward
