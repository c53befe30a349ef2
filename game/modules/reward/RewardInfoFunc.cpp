/*
 * Maps each reward type to the function that pays it out. GetRewardFunc only picks the function;
 * the payout happens when a caller runs it with a RewardInfo, whose num is read in the type's own
 * unit, such as hours for GainTime, seconds for the two boosts or an amount for Diamonds. The
 * functions write to PlayerInfoModel or BoostClock, and some also drop items or pass the info on
 * to SpecialRewardDefinition.
 */
#include "game/modules/reward/RewardInfoFunc.h"

#include "game/board/SpeedEvent.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/economy/BoostClock.h"
#include "game/economy/rules/UnitRules.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/Saturating.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Com::Orvane::Scripts::Module::Reward {

using Core::Utils::AlphasInt;
using DropItem::DropItemDefinition;
using DropItem::DropItemType;
using Player::PlayerInfoModel;

namespace {
// A gain-time reward rains this many coin pieces, whatever its size.
constexpr int kGainTimeCoinPieces = 40;
constexpr int64_t kSecondsPerHour = 3600;
} // namespace

RewardInfo::Func RewardInfoFunc::GetRewardFunc(RewardType type)
{
    switch (type)
    {
    case RewardType::GainTime:
        return GainTimeFunc;
    case RewardType::Box:
        return BoxFunc;
    case RewardType::SpeedUp:
        return SpeedUpFunc;
    case RewardType::OnlineRevenue:
        return OnlineRevenueFunc;
    case RewardType::Diamonds:
        return DiamondsFunc;
    case RewardType::Coins:
        return CoinsFunc;
    case RewardType::Currency:
        return CurrencyFunc;
    case RewardType::Achievement:
        return AchievementFunc;
    // Types without a case of their own land here, so the returned function is not empty and can
    // be called without a test.
    default:
        return DefaultFunc;
    }
}

void RewardInfoFunc::AddCoins(const AlphasInt& amount)
{
    PlayerInfoModel::Instance().AddEarnedGold(amount);
}

void RewardInfoFunc::DefaultFunc(RewardInfo& /*info*/)
{
    AlertPopup::Alert::Show("");
}

void RewardInfoFunc::GainTimeFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    // The income is made whole before it is multiplied, so a fraction of a coin per second is not
    // scaled up by the hours. At 5 whole coins a second, a num of 2 pays 5 * 7200 = 36000 coins.
    AlphasInt perSecond = Economy::WholeCoins(PlayerInfoModel::Instance().HeroProfit());
    // The seconds are computed in 64 bits: 1000000 hours make 3.6 billion seconds, more than a
    // 32-bit int holds.
    AddCoins(perSecond * AlphasInt(static_cast<int64_t>(info.num) * kSecondsPerHour));
    SpecialRewardDefinition::AddToRewardInfos(info);
    DropItemDefinition::Drop(DropItemType::Coins, kGainTimeCoinPieces);
}

void RewardInfoFunc::BoxFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    auto& player = PlayerInfoModel::Instance();
    // No vehicle is placed here; the player's count of vehicles still to fall is replaced by what
    // OwedVehicles makes of the old count and num.
    player.SetRoleFallHero(Player::SavedValueCheck::OwedVehicles(player.RoleFallHero(), info.num));
    SpecialRewardDefinition::AddToRewardInfos(info);
}

void RewardInfoFunc::SpeedUpFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    auto& boosts = Economy::BoostClock::Instance();
    // The new time is added to what the clock still reports: with 30 seconds there and a num of
    // 60, StartSpeed is given 90.
    boosts.StartSpeed(boosts.SpeedSeconds() + static_cast<float>(info.num));
    SpecialRewardDefinition::AddToRewardInfos(info);
}

void RewardInfoFunc::OnlineRevenueFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    auto& boosts = Economy::BoostClock::Instance();
    // Stacks in the same way as the speed boost but on the gain time, so neither boost lengthens
    // the other.
    boosts.StartGain(boosts.GainSeconds() + static_cast<float>(info.num));
    SpecialRewardDefinition::AddToRewardInfos(info);
}

void RewardInfoFunc::DiamondsFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    DropItemDefinition::Drop(DropItemType::Diamonds, info.num);
    auto& player = PlayerInfoModel::Instance();
    // The sum stops at the 64-bit limit instead of wrapping round to a negative balance.
    player.SetRoleDiamond(Core::Utils::SaturatingAdd<int64_t>(player.RoleDiamond(), info.num));
}

void RewardInfoFunc::CoinsFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    DropItemDefinition::Drop(DropItemType::Coins, info.num);
    AddCoins(AlphasInt(info.num));
}

void RewardInfoFunc::CurrencyFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    AddCurrency(info.num);
}

void RewardInfoFunc::AddCurrency(int64_t amount)
{
    auto& player = PlayerInfoModel::Instance();
    // A negative stored balance counts as 0. This also keeps the next line in range, since the
    // maximum minus a negative number would overflow.
    int64_t have = std::max<int64_t>(player.RoleCurrency(), 0);
    int64_t room = std::numeric_limits<int64_t>::max() - have;
    // The amount is clamped, not the sum, so the addition itself cannot overflow. With 100 held,
    // an amount of -250 becomes -100 and leaves 0, while one larger than room fills the balance
    // exactly to the maximum.
    player.SetRoleCurrency(have + std::clamp<int64_t>(amount, -have, room));
}

void RewardInfoFunc::AchievementFunc(RewardInfo& info)
{
    Core::OVDebug::Log(info.text);
    // Here num is the new value itself, not an increase as in the currency rewards.
    PlayerInfoModel::Instance().SetRoleAchievement(info.num);
}

} // namespace Com::Orvane::Scripts::Module::Reward
