/*
 * Passes subscriptions on to the delegates of PlayerInfoDefinition, which hold the callbacks; this
 * class has no fields of its own. One macro generates the registering methods, each tied to one
 * delegate, so the steps of registering are written once. A value's change reaches a subscriber
 * from the delegate directly, without coming back through here.
 */
#pragma once
// Subscriptions to the player's progress. Registering removes an identical callback first, so a
// callback is held once however often it registers.
#include "game/player/PlayerInfoDefinition.h"

namespace Com::Orvane::Scripts::Module::Player {

class PlayerInfoEvent
{
  public:
    static PlayerInfoEvent& Instance();

// Defines one registering method for the delegate Field. Remove has to come before the move, since
// afterwards the callback may no longer hold anything to compare. Payload must repeat the
// delegate's own argument type, references included, or the listener's type would not match. A
// type with a comma outside parentheses, such as a map, would be split into two macro arguments,
// so it needs an alias first.
#define LAPMERGE_PLAYER_ON(Method, Field, Payload)                                                           \
    void Method(engine::Listener<Payload> callback)                                                          \
    {                                                                                                        \
        auto& d = PlayerInfoDefinition::Instance().Field;                                                    \
        d.Remove(callback);                                                                                  \
        d.Add(std::move(callback));                                                                          \
    }
    // A new delegate gets no method here until a line is added to this list.
    // c_OfflineRewardAddition, c_DayCheck and the three task counters have none, so subscribers to
    // those go to PlayerInfoDefinition themselves.
    LAPMERGE_PLAYER_ON(OnRoleNameInput, c_RoleName, const std::string&)
    LAPMERGE_PLAYER_ON(OncIdAccountInput, c_IdAccount, const std::string&)
    LAPMERGE_PLAYER_ON(OnRoleLevelInput, c_RoleLevel, int)
    LAPMERGE_PLAYER_ON(OnRoleExpInput, c_RoleExp, int64_t)
    LAPMERGE_PLAYER_ON(OnRoleGoldInput, c_RoleGold, const Core::Utils::AlphasInt&)
    LAPMERGE_PLAYER_ON(OnRoleDiamondInput, c_RoleDiamond, int64_t)
    LAPMERGE_PLAYER_ON(OnRoleUnlockHeroInput, c_RoleUnlockHero, int)
    LAPMERGE_PLAYER_ON(OnRoleAchievementInput, c_RoleAchievement, int)
    LAPMERGE_PLAYER_ON(OnRoleAvatarInput, c_RoleAvatar, int)
    LAPMERGE_PLAYER_ON(OnRoleHistoryGoldInput, c_RoleHistoryGold, const Core::Utils::AlphasInt&)
    LAPMERGE_PLAYER_ON(OnRoleRankInput, c_RoleRank, int)
    LAPMERGE_PLAYER_ON(OnRoleTurntableInput, c_RoleTurntable, int)
    LAPMERGE_PLAYER_ON(OnRoleSpeedinfoInput, c_RoleSpeedinfo, float)
    LAPMERGE_PLAYER_ON(OnRoleSpeedTimeOfflineInput, c_RoleSpeedTimeOffline, const std::string&)
    LAPMERGE_PLAYER_ON(OnRoleGainTimeOfflineInput, c_RoleGainTimeOffline, const std::string&)
    LAPMERGE_PLAYER_ON(OnRoleGainInfoInput, c_RoleGainInfo, float)
    LAPMERGE_PLAYER_ON(OnRoleGainLevelInput, c_RoleGainLevel, int)
    LAPMERGE_PLAYER_ON(OnRoleRateLevelInput, c_RoleRateLevel, int)
    LAPMERGE_PLAYER_ON(OnRoleSpeedLevelInput, c_RoleSpeedLevel, int)
    LAPMERGE_PLAYER_ON(OnRoleRunwayLevelInput, c_RoleRunwayLevel, int)
    LAPMERGE_PLAYER_ON(OnRoleDiscountLevelInput, c_RoleDiscountLevel, int)
    LAPMERGE_PLAYER_ON(OnRoleCurrencyLevelInput, c_RoleCurrencyLevel, float)
    LAPMERGE_PLAYER_ON(OnRoleCurrencyInput, c_RoleCurrency, int64_t)
    LAPMERGE_PLAYER_ON(OnRoleOfflineTimeInput, c_RoleOfflineTime, const std::string&)
    LAPMERGE_PLAYER_ON(OnMusicEffectOnInput, c_MusicEffectOn, bool)
    LAPMERGE_PLAYER_ON(OnBackgroundMusicOnInput, c_BackgroundMusicOn, bool)
    LAPMERGE_PLAYER_ON(OnTurntableNextTimeStack, c_TurntableNextTimeStack, const std::vector<std::string>&)
    LAPMERGE_PLAYER_ON(OnHeroProfitInput, c_heroProfit, double)
    LAPMERGE_PLAYER_ON(OnRoleFallHeroInput, c_RoleFallHero, int)
    LAPMERGE_PLAYER_ON(OnHeroCountInput, c_heroCount, int)
#undef LAPMERGE_PLAYER_ON

    // The one removal offered: the main page drops its coin callback when it goes.
    void OnRoleGoldRemove(const engine::Listener<const Core::Utils::AlphasInt&>& callback)
    {
        // Finds the callback by the same comparison as registering does, so the caller has to keep
        // the listener it registered, or an equal one, to hand it in here.
        PlayerInfoDefinition::Instance().c_RoleGold.Remove(callback);
    }
};

} // namespace Com::Orvane::Scripts::Module::Player
