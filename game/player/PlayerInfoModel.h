#pragma once
// The owner of the player's progress. Almost every property is a typed view of one store key: the
// getter reads the store every time, the setter applies its clamp, writes at once and then tells
// the property's subscribers. The two task maps are the only progress held in memory; they are
// written whenever they change as well as at the save points, so a crash loses none of it.
//
// Coins and lifetime coins are the exception that pays for itself: laps pay several times a
// second, so both are held as numbers once read, and every change writes their text to the store
// at once (saves hold the same text as ever). The unlocked level and the rank, asked many times a
// frame, are read again only after a write to the store.
#include "game/numbers/AlphasInt.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoConstant.h"
#include "game/player/PlayerInfoDefinition.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::Player {

class PlayerInfoModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Player.PlayerInfoModel";
    static PlayerInfoModel& Instance();
    ~PlayerInfoModel();

    std::string RoleName();
    void SetRoleName(const std::string& v);
    // The account on the game server: the device identifier unless another was set.
    std::string IdAccount();
    // Continues another device's account; answers an error text, empty when taken.
    std::string SetIdAccount(const std::string& id);
    // Continues the account whose secret this is (the server names it); `done` says whether it did.
    void ContinueWithSecret(const std::string& secret, std::function<void(bool)> done);
    int RoleLevel();
    void SetRoleLevel(int v);
    int64_t RoleExp();
    void SetRoleExp(int64_t v);
    std::string RoleGold() { return RoleGoldAmount().Body(); }
    const Core::Utils::AlphasInt& RoleGoldAmount();
    void SetRoleGold(Core::Utils::AlphasInt v);
    // Coins plus `amount` (negative to pay); no text is read back.
    void AddRoleGold(const Core::Utils::AlphasInt& amount);
    int64_t RoleDiamond();
    void SetRoleDiamond(int64_t v);
    int64_t RoleCurrency();
    void SetRoleCurrency(int64_t v);
    int RoleUnlockHero();
    void SetRoleUnlockHero(int v);
    int HeroPriceLength();
    void SetHeroPriceLength(int v);
    int RoleAchievement();
    void SetRoleAchievement(int v);
    // The drawn avatar the player chose on the profile, 0 to AvatarCount - 1.
    static constexpr int AvatarCount = 8;
    int RoleAvatar();
    void SetRoleAvatar(int v);
    static std::string AvatarImage(int avatar);
    // Follows the coins until it is first written.
    std::string RoleHistoryGold() { return RoleHistoryGoldAmount().Body(); }
    const Core::Utils::AlphasInt& RoleHistoryGoldAmount();
    void SetRoleHistoryGold(Core::Utils::AlphasInt v);
    void AddRoleHistoryGold(const Core::Utils::AlphasInt& amount);
    // Coins earned (a lap, a sale): lifetime coins first, then coins, so that on a save whose
    // lifetime total still follows the coins the amount counts once.
    void AddEarnedGold(const Core::Utils::AlphasInt& amount);
    int RoleFallHero();
    void SetRoleFallHero(int v);
    float OfflineRewardAddition();
    void SetOfflineRewardAddition(float v);
    int RoleRank();
    void SetRoleRank(int v);
    float RoleSpeedinfo();
    void SetRoleSpeedinfo(float v);
    std::string RoleSpeedTimeOffline();
    void SetRoleSpeedTimeOffline(const std::string& v);
    float RoleGainInfo();
    void SetRoleGainInfo(float v);
    std::string RoleGainTimeOffline();
    void SetRoleGainTimeOffline(const std::string& v);
    int RoleGainLevel();
    void SetRoleGainLevel(int v);
    int RoleRateLevel();
    void SetRoleRateLevel(int v);
    int RoleSpeedLevel();
    void SetRoleSpeedLevel(int v);
    int RoleRunwayLevel();
    void SetRoleRunwayLevel(int v);
    int RoleDiscountLevel();
    void SetRoleDiscountLevel(int v);
    float RoleCurrencyLevel();
    void SetRoleCurrencyLevel(float v);
    std::string RoleOfflineTime();
    void SetRoleOfflineTime(const std::string& v);
    std::string RolePhaseTime();
    void SetRolePhaseTime(const std::string& v);
    bool MusicEffectOn();
    void SetMusicEffectOn(bool v);
    bool BackgroundMusicOn();
    void SetBackgroundMusicOn(bool v);
    std::vector<std::string> TurntableNextTimeStack();
    void SetTurntableNextTimeStack(const std::vector<std::string>& v);
    int IsFirstGuideOver();
    void SetIsFirstGuideOver(int v);
    bool HasNewEmail();
    void SetHasNewEmail(bool v);
    int64_t DataVersion();
    void SetDataVersion(int64_t v);
    int64_t CareerDataVersion();
    void SetCareerDataVersion(int64_t v);
    double HeroProfit() const { return heroProfit; }
    void SetHeroProfit(double v);
    int HeroCount() const { return heroCount; }
    void SetHeroCount(int v);
    int WatchedADNum();
    void SetWatchedADNum(int v);
    int CombineCarNum();
    void SetCombineCarNum(int v);
    const std::map<std::string, bool>& TaskRewardState();
    // TaskRewardState()[std::to_string(id)], without a search: the looks ask it of every task.
    bool IsTaskRewardTaken(int id);
    const std::map<std::string, int>& AcquireCarNum();
    std::string TaskProgress() { return GetTaskData(); }
    void SetTaskProgress(const std::string& json) { SetTaskData(json); }

    // Memory-only values of this run.
    float RoleSpeedTime = 0.0f;
    float RoleGainTime = 0.0f;
    bool DataTestMode = false;

    void SetRoleHeroinfo(int index, const std::string& data);
    std::string GetRoleHeroinfo(int index);

    std::string GetTaskData();
    void SetTaskData(const std::string& json);
    void LoadTaskRewardState();
    void LoadAcquireCarNum();
    void SaveTaskRewardState();
    void SaveAcquireCarNum();
    int GetAcquireCarNum(int level);
    void AddAcquireCarNum(int level, int num);
    // Marks a task's reward as taken (or not), writing the map at once.
    void SetTaskRewardTaken(const std::string& taskId, bool taken);
    // Starts a new day for the daily tasks: both counters to 0, tasks "1" and "2" unclaimed.
    void StartNewDay();
    // The task maps a save without them starts from; the task module gives them (empty until then).
    std::function<std::map<std::string, bool>()> defaultTaskRewardState;
    std::function<std::map<std::string, int>()> defaultAcquireCarNum;
    // The task module's rules for maps read back, so that no damaged or hand-edited map pays a task
    // again. `settleTaskRewardState` marks claimed what a claimed later task of its chain shows was
    // claimed (answers how many); `claimedByProgress` stands in for a lost map: every task already
    // complete counts as claimed; `countsFromClaims` raises the counts to what claimed tasks needed.
    std::function<int(std::map<std::string, bool>&)> settleTaskRewardState;
    std::function<std::map<std::string, bool>()> claimedByProgress;
    std::function<int(std::map<std::string, int>&, const std::map<std::string, bool>&)> countsFromClaims;

    // The server exchanges of the sync chain; each callback runs once its upload is accepted.
    void SyncPlayerData(std::function<void()> callback);
    void UpdateMain(std::function<void()> callback);
    void SyncCareerData(std::function<void()> callback);
    void UpdateCareer(std::function<void()> callback);
    // The field rules for a downloaded main data or career "result".
    void ApplyMainData(const nlohmann::json& result);
    void ApplyCareerData(const nlohmann::json& result);

    // The chosen avatar's sprite path, given to the callback at once.
    void GetPlayerImage(const std::function<void(const std::string&)>& callback);

    // Every property by name, for the console and tests; money as text.
    bool GetByName(const std::string& name, std::string& json);
    bool SetByName(const std::string& name, const std::string& value, std::string& error);
    static const std::vector<std::string>& PropertyNames();

  private:
    PlayerInfoDefinition& callbacks();
    void RunDayCheck();
    // Drops the money read from another store (a world whose save was swapped).
    void CheckMoneyStore();

    const void* m_moneyStore = nullptr;
    bool m_goldRead = false;
    bool m_historyGoldRead = false;
    Core::Utils::AlphasInt m_gold;
    Core::Utils::AlphasInt m_historyGold;

    Core::GameDataManager::CachedInt m_unlockHero{PlayerInfoConstant::RoleUnlockHero, 1};
    Core::GameDataManager::CachedInt m_rank{PlayerInfoConstant::RoleRank, std::numeric_limits<int>::max()};

    // Keeps taskRewardTakenById in step with taskRewardState: called after each change of it.
    void IndexTaskRewardState();

    std::map<std::string, bool> taskRewardState;
    std::vector<char> taskRewardTakenById;
    std::map<std::string, int> acquireCarNum;
    bool taskRewardStateLoaded = false;
    bool acquireCarNumLoaded = false;
    int heroCount = 0;
    double heroProfit = 0.0;
};

} // namespace Com::Orvane::Scripts::Module::Player
