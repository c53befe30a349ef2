#pragma once
// One reward: its type, amount, the picture and text shown for it, and the function that grants it.
#include "game/modules/reward/RewardType.h"

#include <functional>
#include <string>

namespace Com::Orvane::Scripts::Module::Reward {

class RewardInfo
{
  public:
    using Func = std::function<void(RewardInfo&)>;

    // A Default reward of 1.
    RewardInfo();
    // The granting function comes from the reward table; picture and text stay empty.
    RewardInfo(RewardType type, int num);

    // "rewardType: " + type name + ", text: " + text
    std::string ToString() const;

    RewardType rewardType = RewardType::Default;
    std::string imgSrc;
    std::string text;
    int num = 1;
    Func rewardFunc;
};

} // namespace Com::Orvane::Scripts::Module::Reward
