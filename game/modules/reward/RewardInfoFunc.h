#pragma once
// The reward table's granting functions, one per reward type. Every reward of the game is granted
// through them, whether from a reward page's button, a mail attachment or the console.
#include "game/modules/reward/RewardInfo.h"

#include <cstdint>

namespace Com::Orvane::Core::Utils {
class AlphasInt;
}

namespace Com::Orvane::Scripts::Module::Reward {

class RewardInfoFunc
{
  public:
    static RewardInfo::Func GetRewardFunc(RewardType type);

    static void DefaultFunc(RewardInfo& info);
    static void GainTimeFunc(RewardInfo& info);
    static void BoxFunc(RewardInfo& info);
    static void SpeedUpFunc(RewardInfo& info);
    static void OnlineRevenueFunc(RewardInfo& info);
    static void DiamondsFunc(RewardInfo& info);
    static void CoinsFunc(RewardInfo& info);
    static void CurrencyFunc(RewardInfo& info);
    static void AchievementFunc(RewardInfo& info);

    // Coins and lifetime coins both grow by amount.
    static void AddCoins(const Core::Utils::AlphasInt& amount);
    // The exchange currency grows by amount, held at the most 64 bits keep.
    static void AddCurrency(int64_t amount);
};

} // namespace Com::Orvane::Scripts::Module::Reward
