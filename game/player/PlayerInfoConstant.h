/*
 * Gives the texts under which progress is stored a single place, so that readers and writers name
 * a member instead of repeating a literal. The text is what finds a stored value, not the member's
 * name: a member can be renamed freely, but a changed text no longer finds what was saved under
 * the old one. Two members must not share a text, or they would share one value.
 */
#pragma once
// Store keys of the player's progress.
namespace Com::Orvane::Scripts::Module::Player {

struct PlayerInfoConstant
{
    static constexpr const char* LocalDataVersion = "LocalDataVersion";
    static constexpr const char* LocalCareerDataVersion = "LocalCareerDataVersion";
    static constexpr const char* RoleName = "role_name";
    static constexpr const char* RoleLevel = "role_level";
    static constexpr const char* RoleExp = "role_exp";
    static constexpr const char* RoleGold = "role_gold";
    // The text differs from the member's spelling and has to stay as it is, since existing saves
    // hold the value under it.
    static constexpr const char* RoleDiamond = "role_dimond";
    static constexpr const char* RoleCurrency = "role_currency";
    static constexpr const char* RoleHeroinfo = "role_heroinfo";
    static constexpr const char* RoleUnlockHero = "role_unlockhero";
    static constexpr const char* RoleAchievement = "role_achievement";
    static constexpr const char* RoleAvatar = "role_avatar";
    static constexpr const char* RoleHistoryGold = "role_historygold";
    static constexpr const char* RoleFallHero = "RoleFallHero";
    static constexpr const char* OfflineRewardAddition = "role_offlinerewardaddition";
    static constexpr const char* TaskRewardState = "TaskRewardState";
    static constexpr const char* AcquireCarNum = "AcquireCarNum";
    static constexpr const char* WatchedADNum = "WatchedADNum";
    static constexpr const char* CombineCarNum = "CombineCarNum";
    static constexpr const char* RoleRank = "role_rank";
    static constexpr const char* RoleSpeedinfo = "role_speedinfo";
    // The text lacks the member's "Offline", so a search for the one does not find the other;
    // RoleGainTimeOffline below differs in the same way.
    static constexpr const char* RoleSpeedTimeOffline = "role_speedtime";
    static constexpr const char* RoleGainInfo = "role_gaininfo";
    static constexpr const char* RoleGainTimeOffline = "RoleGainTime";
    static constexpr const char* RoleGainLevel = "role_gainlevel";
    static constexpr const char* RoleRateLevel = "role_ratelevel";
    static constexpr const char* RoleSpeedLevel = "role_speedlevel";
    static constexpr const char* RoleRunwayLevel = "role_runwaylevel";
    static constexpr const char* RoleDiscountLevel = "role_discountlevel";
    static constexpr const char* RoleCurrencyLevel = "role_currencylevel";
    static constexpr const char* RoleOfflineTime = "role_offlinetime";
    static constexpr const char* RolePhaseTime = "role_phasetime";
    static constexpr const char* MusicEffectOn = "musiceffecton";
    static constexpr const char* BackgroundMusicOn = "backgroundmusicon";
    static constexpr const char* TurntableNextTimeStack = "TurntableNextTimeStack";
    // Here too the exact letters of the text are the key, not those of the member.
    static constexpr const char* IsFirstGuideOver = "isFristGuideOver";
    static constexpr const char* HasNewEmail = "HasNewEmail";
    // Doubles as the mark that the vehicle price cache is filled: while it is above 0, CachePrice
    // is not called again.
    static constexpr const char* HeroPriceLength = "HeroPriceLength";
};

} // namespace Com::Orvane::Scripts::Module::Player
