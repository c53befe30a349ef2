#pragma once
// The change callbacks of the player's progress, one multicast callback per observable value.
#include "engine/core/Delegate.h"
#include "game/numbers/AlphasInt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::Player {

class PlayerInfoDefinition
{
  public:
    static PlayerInfoDefinition& Instance();

    engine::Delegate<const std::string&> c_RoleName;
    engine::Delegate<const std::string&> c_IdAccount;
    engine::Delegate<int> c_RoleLevel;
    engine::Delegate<int64_t> c_RoleExp;
    engine::Delegate<const Core::Utils::AlphasInt&> c_RoleGold;
    engine::Delegate<int64_t> c_RoleDiamond;
    engine::Delegate<int> c_RoleUnlockHero;
    engine::Delegate<int> c_RoleAchievement;
    engine::Delegate<int> c_RoleAvatar;
    engine::Delegate<const Core::Utils::AlphasInt&> c_RoleHistoryGold;
    engine::Delegate<int> c_RoleRank;
    engine::Delegate<int> c_RoleTurntable;
    engine::Delegate<float> c_RoleSpeedinfo;
    engine::Delegate<const std::string&> c_RoleSpeedTimeOffline;
    engine::Delegate<float> c_RoleGainInfo;
    engine::Delegate<const std::string&> c_RoleGainTimeOffline;
    engine::Delegate<int> c_RoleGainLevel;
    engine::Delegate<int> c_RoleRateLevel;
    engine::Delegate<int> c_RoleSpeedLevel;
    engine::Delegate<int> c_RoleRunwayLevel;
    engine::Delegate<int> c_RoleDiscountLevel;
    engine::Delegate<float> c_RoleCurrencyLevel;
    engine::Delegate<int64_t> c_RoleCurrency;
    engine::Delegate<const std::string&> c_RoleOfflineTime;
    engine::Delegate<float> c_OfflineRewardAddition;
    engine::Delegate<bool> c_MusicEffectOn;
    engine::Delegate<bool> c_BackgroundMusicOn;
    engine::Delegate<const std::vector<std::string>&> c_TurntableNextTimeStack;
    engine::Delegate<double> c_heroProfit;
    engine::Delegate<int> c_RoleFallHero;
    engine::Delegate<int> c_heroCount;

    // Task progress, for the task module: a day check is due, the daily counters changed, and a
    // vehicle level's acquire count changed (the level is given).
    engine::Delegate<> c_DayCheck;
    engine::Delegate<int> c_WatchedADNum;
    engine::Delegate<int> c_CombineCarNum;
    engine::Delegate<int> c_AcquireCarNum;
};

} // namespace Com::Orvane::Scripts::Module::Player
