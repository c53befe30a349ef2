/*
 * Gives typed access to the player's saved progress: a setter limits the value where its range
 * matters, writes it through GameDataManager and then usually raises the matching event in
 * PlayerInfoDefinition. Two coin totals are cached as numbers and tied to the store they were read
 * from. The two task maps load on first use, are restored from a backup or from functions the task
 * module plugs in, and feed a lookup by task id. Those functions must be set before the first read
 * of a map, because the accessors load only once. The daily counters raise a day check before they
 * are read, and the destructor writes whichever maps were loaded.
 */
#include "game/player/PlayerInfoModel.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"
#include "game/numbers/Saturating.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoConstant.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Player {

using Core::GameDataManager;
using Core::Utils::AlphasInt;
using K = PlayerInfoConstant;

// The model is looked up in the current world on each call, so after a switch of world the same
// call may answer another object.
PlayerInfoModel& PlayerInfoModel::Instance()
{
    return engine::World::Current().Get<PlayerInfoModel>();
}

// The flags keep destruction from loading anything: the save methods go through the accessors,
// which would otherwise read and repair a map that nobody asked for while the object is going
// away.
PlayerInfoModel::~PlayerInfoModel()
{
    if (taskRewardStateLoaded)
    {
        SaveTaskRewardState();
    }
    if (acquireCarNumLoaded)
    {
        SaveAcquireCarNum();
    }
    Core::OVDebug::Log("执行到此");
}

PlayerInfoDefinition& PlayerInfoModel::callbacks()
{
    return PlayerInfoDefinition::Instance();
}

// --- identity ---

std::string PlayerInfoModel::RoleName()
{
    // The fallback name is built from the account on each read and is not stored, so it follows a
    // change of account until a name is set.
    return GameDataManager::GetString(K::RoleName, "Drovik_" + IdAccount());
}
void PlayerInfoModel::SetRoleName(const std::string& v)
{
    GameDataManager::SetString(K::RoleName, v);
    callbacks().c_RoleName.Invoke(v);
}

void PlayerInfoModel::GetPlayerImage(const std::function<void(const std::string&)>& callback)
{
    if (callback)
    {
        callback(AvatarImage(RoleAvatar()));
    }
}

// --- level, experience and money ---

int PlayerInfoModel::RoleLevel()
{
    return GameDataManager::GetInt(K::RoleLevel, 1);
}
void PlayerInfoModel::SetRoleLevel(int v)
{
    // A negative level becomes 1 and a level above 60 becomes 60, so -3 stores 1 and 75 stores 60.
    // Subscribers get the limited value, not the argument.
    v = v < 0 ? 1 : std::min(v, 60);
    GameDataManager::SetInt(K::RoleLevel, v);
    callbacks().c_RoleLevel.Invoke(v);
}

int64_t PlayerInfoModel::RoleExp()
{
    return GameDataManager::GetLong(K::RoleExp, 0);
}
void PlayerInfoModel::SetRoleExp(int64_t v)
{
    v = std::max<int64_t>(0, v);
    GameDataManager::SetLong(K::RoleExp, v);
    callbacks().c_RoleExp.Invoke(v);
}

// Compares the address of the current store with the one the coins were read from. Both read flags
// are cleared together, so neither total can carry over into another save. Each method that uses
// the cached coins has to pass through here before it trusts a flag.
void PlayerInfoModel::CheckMoneyStore()
{
    const void* store = &engine::World::Current().Store();
    if (store != m_moneyStore)
    {
        m_moneyStore = store;
        m_goldRead = false;
        m_historyGoldRead = false;
    }
}

// The text is parsed once per store and the number is then answered by reference. The reference
// points at the member, so its value changes with the next SetRoleGold; copy it to compare a
// before and an after.
const AlphasInt& PlayerInfoModel::RoleGoldAmount()
{
    CheckMoneyStore();
    if (!m_goldRead)
    {
        m_gold = AlphasInt(GameDataManager::GetString(K::RoleGold, "0"));
        m_goldRead = true;
    }
    return m_gold;
}
void PlayerInfoModel::SetRoleGold(AlphasInt v)
{
    // The store check comes before the assignment: run later, it would clear the flag just set and
    // the new amount would be read back from text.
    CheckMoneyStore();
    m_gold = std::move(v);
    m_goldRead = true;
    GameDataManager::SetString(K::RoleGold, m_gold.Body());
    callbacks().c_RoleGold.Invoke(m_gold);
}
void PlayerInfoModel::AddRoleGold(const AlphasInt& amount)
{
    // The sum is a new number taken by value, so it is complete before SetRoleGold replaces the
    // member it was computed from.
    SetRoleGold(RoleGoldAmount() + amount);
}

int64_t PlayerInfoModel::RoleDiamond()
{
    return GameDataManager::GetLong(K::RoleDiamond, 0);
}
void PlayerInfoModel::SetRoleDiamond(int64_t v)
{
    v = std::max<int64_t>(0, v);
    GameDataManager::SetLong(K::RoleDiamond, v);
    callbacks().c_RoleDiamond.Invoke(v);
}

int64_t PlayerInfoModel::RoleCurrency()
{
    return GameDataManager::GetLong(K::RoleCurrency, 0);
}
void PlayerInfoModel::SetRoleCurrency(int64_t v)
{
    v = std::max<int64_t>(0, v);
    GameDataManager::SetLong(K::RoleCurrency, v);
    callbacks().c_RoleCurrency.Invoke(v);
}

// While the save has no lifetime key this answers the coins and leaves m_historyGoldRead false, so
// the next call checks the key again. Setting the flag here would freeze the total at an old coin
// amount or at an empty member.
const AlphasInt& PlayerInfoModel::RoleHistoryGoldAmount()
{
    CheckMoneyStore();
    if (!m_historyGoldRead)
    {
        if (!GameDataManager::HasKey(K::RoleHistoryGold))
        {
            return RoleGoldAmount();
        }
        m_historyGold = AlphasInt(GameDataManager::GetString(K::RoleHistoryGold, "0"));
        m_historyGoldRead = true;
    }
    return m_historyGold;
}
void PlayerInfoModel::SetRoleHistoryGold(AlphasInt v)
{
    CheckMoneyStore();
    m_historyGold = std::move(v);
    m_historyGoldRead = true;
    GameDataManager::SetString(K::RoleHistoryGold, m_historyGold.Body());
    callbacks().c_RoleHistoryGold.Invoke(m_historyGold);
}
void PlayerInfoModel::AddRoleHistoryGold(const AlphasInt& amount)
{
    SetRoleHistoryGold(RoleHistoryGoldAmount() + amount);
}
// With 100 coins, no lifetime key and 50 earned, the lifetime total becomes 100 + 50 = 150 and
// then the coins become 150. In the other order the coins would reach 150 first and the lifetime
// total, still following them, would be written as 200.
void PlayerInfoModel::AddEarnedGold(const AlphasInt& amount)
{
    AddRoleHistoryGold(amount);
    AddRoleGold(amount);
}

// --- vehicles ---

int PlayerInfoModel::RoleUnlockHero()
{
    return m_unlockHero.Get();
}
void PlayerInfoModel::SetRoleUnlockHero(int v)
{
    // Negative input becomes 1 and anything above 50 becomes 50, so 70 is stored as 50.
    v = v < 0 ? 1 : std::min(v, 50);
    GameDataManager::SetInt(K::RoleUnlockHero, v);
    callbacks().c_RoleUnlockHero.Invoke(v);
}

int PlayerInfoModel::HeroPriceLength()
{
    return GameDataManager::GetInt(K::HeroPriceLength, 0);
}
void PlayerInfoModel::SetHeroPriceLength(int v)
{
    GameDataManager::SetInt(K::HeroPriceLength, v);
}

int PlayerInfoModel::RoleFallHero()
{
    return GameDataManager::GetInt(K::RoleFallHero, 0);
}
void PlayerInfoModel::SetRoleFallHero(int v)
{
    v = std::max(0, v);
    GameDataManager::SetInt(K::RoleFallHero, v);
    callbacks().c_RoleFallHero.Invoke(v);
}

// Each index has its own store key, made by appending the number to the base key: index 3 uses the
// base followed by "3". GetRoleHeroinfo must build the key in the same way, and it answers an
// empty text for an index that was never written.
void PlayerInfoModel::SetRoleHeroinfo(int index, const std::string& data)
{
    GameDataManager::SetString(std::string(K::RoleHeroinfo) + std::to_string(index), data);
}

std::string PlayerInfoModel::GetRoleHeroinfo(int index)
{
    return GameDataManager::GetString(std::string(K::RoleHeroinfo) + std::to_string(index), "");
}

// The profit lives only in memory: it is announced to subscribers but not written to the store, so
// a new model starts again at 0. SetHeroCount works the same way.
void PlayerInfoModel::SetHeroProfit(double v)
{
    heroProfit = v;
    callbacks().c_heroProfit.Invoke(v);
}

void PlayerInfoModel::SetHeroCount(int v)
{
    heroCount = v;
    callbacks().c_heroCount.Invoke(v);
}

// --- career ---

int PlayerInfoModel::RoleAvatar()
{
    // The clamp on reading covers a stored number that did not come through SetRoleAvatar. With 8
    // avatars a stored 12 reads as 7 and -1 reads as 0, so the answer always names one of the
    // avatars.
    return std::clamp(GameDataManager::GetInt(K::RoleAvatar, 0), 0, AvatarCount - 1);
}
void PlayerInfoModel::SetRoleAvatar(int v)
{
    v = std::clamp(v, 0, AvatarCount - 1);
    GameDataManager::SetInt(K::RoleAvatar, v);
    callbacks().c_RoleAvatar.Invoke(v);
}
// Clamps again because it is static and can be called with a number that never passed through
// RoleAvatar.
std::string PlayerInfoModel::AvatarImage(int avatar)
{
    return "Images/Avatar/Avatar_" + std::to_string(std::clamp(avatar, 0, AvatarCount - 1));
}

int PlayerInfoModel::RoleAchievement()
{
    return GameDataManager::GetInt(K::RoleAchievement, 0);
}
void PlayerInfoModel::SetRoleAchievement(int v)
{
    v = std::clamp(v, 0, 10);
    GameDataManager::SetInt(K::RoleAchievement, v);
    callbacks().c_RoleAchievement.Invoke(v);
}

int PlayerInfoModel::RoleRank()
{
    // A save without a rank answers the largest int, the default given to m_rank, so an unset rank
    // compares as worse than any real one if lower is better, and adding to it would overflow.
    return m_rank.Get();
}
void PlayerInfoModel::SetRoleRank(int v)
{
    // Anything below 2 becomes 1, so 0 and negative ranks are stored as 1. There is no upper
    // limit.
    v = v < 2 ? 1 : v;
    GameDataManager::SetInt(K::RoleRank, v);
    callbacks().c_RoleRank.Invoke(v);
}

// --- boosts ---

float PlayerInfoModel::OfflineRewardAddition()
{
    // The multiplier is at least 1. A missing or smaller stored value is corrected by writing 1,
    // so this getter can write to the store and raise c_OfflineRewardAddition. The write comes
    // before the event, so a subscriber that reads the property again finds 1 and does not start a
    // second correction.
    float v = GameDataManager::GetFloat(K::OfflineRewardAddition, 0.0f);
    if (v < 1.0f)
    {
        SetOfflineRewardAddition(1.0f);
        return 1.0f;
    }
    return v;
}
void PlayerInfoModel::SetOfflineRewardAddition(float v)
{
    GameDataManager::SetFloat(K::OfflineRewardAddition, v);
    callbacks().c_OfflineRewardAddition.Invoke(v);
}

// Defines a getter and setter pair. Name forms the method names and the c_ event, and Key picks
// the constant in PlayerInfoConstant, so both must exist under exactly those names. A missing
// value reads as 0.
#define LAPMERGE_FLOAT_PROP(Name, Key)                                                                       \
    float PlayerInfoModel::Name()                                                                            \
    {                                                                                                        \
        return GameDataManager::GetFloat(K::Key, 0.0f);                                                      \
    }                                                                                                        \
    void PlayerInfoModel::Set##Name(float v)                                                                 \
    {                                                                                                        \
        GameDataManager::SetFloat(K::Key, v);                                                                \
        callbacks().c_##Name.Invoke(v);                                                                      \
    }
// The same pair for texts, with an empty text when nothing is stored.
#define LAPMERGE_STRING_PROP(Name, Key)                                                                      \
    std::string PlayerInfoModel::Name()                                                                      \
    {                                                                                                        \
        return GameDataManager::GetString(K::Key, "");                                                       \
    }                                                                                                        \
    void PlayerInfoModel::Set##Name(const std::string& v)                                                    \
    {                                                                                                        \
        GameDataManager::SetString(K::Key, v);                                                               \
        callbacks().c_##Name.Invoke(v);                                                                      \
    }
// The same pair for whole numbers, with a range. The limits apply only on writing: the getter
// answers what the store holds, and subscribers receive the limited value. INT_MIN and INT_MAX as
// limits let every int through, while 0 and 10 turn a written 14 into 10.
#define LAPMERGE_INT_PROP(Name, Key, Lo, Hi)                                                                 \
    int PlayerInfoModel::Name()                                                                              \
    {                                                                                                        \
        return GameDataManager::GetInt(K::Key, 0);                                                           \
    }                                                                                                        \
    void PlayerInfoModel::Set##Name(int v)                                                                   \
    {                                                                                                        \
        v = std::clamp(v, Lo, Hi);                                                                           \
        GameDataManager::SetInt(K::Key, v);                                                                  \
        callbacks().c_##Name.Invoke(v);                                                                      \
    }

LAPMERGE_FLOAT_PROP(RoleSpeedinfo, RoleSpeedinfo)
LAPMERGE_FLOAT_PROP(RoleGainInfo, RoleGainInfo)
LAPMERGE_FLOAT_PROP(RoleCurrencyLevel, RoleCurrencyLevel)
LAPMERGE_STRING_PROP(RoleSpeedTimeOffline, RoleSpeedTimeOffline)
LAPMERGE_STRING_PROP(RoleGainTimeOffline, RoleGainTimeOffline)
LAPMERGE_STRING_PROP(RoleOfflineTime, RoleOfflineTime)
LAPMERGE_INT_PROP(RoleGainLevel, RoleGainLevel, INT_MIN, INT_MAX)
LAPMERGE_INT_PROP(RoleRateLevel, RoleRateLevel, INT_MIN, INT_MAX)
LAPMERGE_INT_PROP(RoleSpeedLevel, RoleSpeedLevel, INT_MIN, INT_MAX)
LAPMERGE_INT_PROP(RoleRunwayLevel, RoleRunwayLevel, 0, 10)
LAPMERGE_INT_PROP(RoleDiscountLevel, RoleDiscountLevel, 0, 10)

std::string PlayerInfoModel::RolePhaseTime()
{
    return GameDataManager::GetString(K::RolePhaseTime, "");
}
// Only stores the text; unlike the offline times above, no event is raised.
void PlayerInfoModel::SetRolePhaseTime(const std::string& v)
{
    GameDataManager::SetString(K::RolePhaseTime, v);
}

// --- settings and flags ---

bool PlayerInfoModel::MusicEffectOn()
{
    return GameDataManager::GetBool(K::MusicEffectOn, true);
}
void PlayerInfoModel::SetMusicEffectOn(bool v)
{
    GameDataManager::SetBool(K::MusicEffectOn, v);
    callbacks().c_MusicEffectOn.Invoke(v);
}

bool PlayerInfoModel::BackgroundMusicOn()
{
    return GameDataManager::GetBool(K::BackgroundMusicOn, true);
}
void PlayerInfoModel::SetBackgroundMusicOn(bool v)
{
    GameDataManager::SetBool(K::BackgroundMusicOn, v);
    callbacks().c_BackgroundMusicOn.Invoke(v);
}

std::vector<std::string> PlayerInfoModel::TurntableNextTimeStack()
{
    return GameDataManager::GetStringArray(K::TurntableNextTimeStack);
}
void PlayerInfoModel::SetTurntableNextTimeStack(const std::vector<std::string>& v)
{
    GameDataManager::SetStringArray(K::TurntableNextTimeStack, v);
    callbacks().c_TurntableNextTimeStack.Invoke(v);
}

int PlayerInfoModel::IsFirstGuideOver()
{
    return GameDataManager::GetInt(K::IsFirstGuideOver, 0);
}
void PlayerInfoModel::SetIsFirstGuideOver(int v)
{
    GameDataManager::SetInt(K::IsFirstGuideOver, v);
}
bool PlayerInfoModel::HasNewEmail()
{
    return GameDataManager::GetBool(K::HasNewEmail, false);
}
void PlayerInfoModel::SetHasNewEmail(bool v)
{
    GameDataManager::SetBool(K::HasNewEmail, v);
}
int64_t PlayerInfoModel::DataVersion()
{
    return GameDataManager::GetLong(K::LocalDataVersion, 0);
}
void PlayerInfoModel::SetDataVersion(int64_t v)
{
    GameDataManager::SetLong(K::LocalDataVersion, v);
}
int64_t PlayerInfoModel::CareerDataVersion()
{
    return GameDataManager::GetLong(K::LocalCareerDataVersion, 0);
}
void PlayerInfoModel::SetCareerDataVersion(int64_t v)
{
    GameDataManager::SetLong(K::LocalCareerDataVersion, v);
}

// --- daily counters ---

void PlayerInfoModel::RunDayCheck()
{
    callbacks().c_DayCheck.Invoke();
}

// Writes the two counters directly instead of through their setters, so c_CombineCarNum and
// c_WatchedADNum are not raised. Other tasks keep their state.
void PlayerInfoModel::StartNewDay()
{
    GameDataManager::SetInt(K::CombineCarNum, 0);
    GameDataManager::SetInt(K::WatchedADNum, 0);
    // The map must be in memory before the two entries change: otherwise the save below would load
    // it from the store and overwrite them, bringing back the old claims.
    if (!taskRewardStateLoaded)
    {
        LoadTaskRewardState();
    }
    taskRewardState["1"] = false;
    taskRewardState["2"] = false;
    IndexTaskRewardState();
    SaveTaskRewardState();
}

int PlayerInfoModel::WatchedADNum()
{
    RunDayCheck();
    return GameDataManager::GetInt(K::WatchedADNum, 0);
}
void PlayerInfoModel::SetWatchedADNum(int v)
{
    // Negative counts are stored as 0. The event carries the value read back from the store, so
    // subscribers see the limited number, and writing does not start a day check by itself.
    GameDataManager::SetInt(K::WatchedADNum, std::max(0, v));
    callbacks().c_WatchedADNum.Invoke(GameDataManager::GetInt(K::WatchedADNum, 0));
}

int PlayerInfoModel::CombineCarNum()
{
    RunDayCheck();
    return GameDataManager::GetInt(K::CombineCarNum, 0);
}
void PlayerInfoModel::SetCombineCarNum(int v)
{
    GameDataManager::SetInt(K::CombineCarNum, std::max(0, v));
    callbacks().c_CombineCarNum.Invoke(GameDataManager::GetInt(K::CombineCarNum, 0));
}

// --- task maps ---

namespace {

// Turns text into a map, or answers nothing when it is not one. An empty object is a valid empty
// map, which callers must keep apart from no map at all.
template <typename Map> std::optional<Map> DecodeMap(const std::string& text)
{
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception.
    auto tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object())
    {
        return std::nullopt;
    }
    try
    {
        // An object can still hold the wrong kind of values: {"1": true} becomes a task map, while
        // {"1": "x"} throws here and counts as no map.
        return tree.get<Map>();
    }
    catch (const nlohmann::json::exception&)
    {
        return std::nullopt;
    }
}

// A map that is not one (damaged, or hand-edited: rows without a checksum are read as they are) or
// that is missing from a save that has a backup is taken from the backup. A damaged one that no
// backup holds is worked out from what the save still shows, never reset to a state that pays a
// task again; a missing one with no backup is a new game's.
template <typename Map> std::optional<Map> DecodeOrBackup(const char* key, const char* what)
{
    std::string text = GameDataManager::GetString(key, "");
    // A missing row skips the parser but takes the same path to the backup as a damaged one. Only
    // the warning tells them apart, so a caller that cares has to look at the stored text itself.
    auto map = text.empty() ? std::nullopt : DecodeMap<Map>(text);
    if (map)
    {
        return map;
    }
    auto backup = GameDataManager::BackupString(key);
    map = backup ? DecodeMap<Map>(*backup) : std::nullopt;
    if (map)
    {
        engine::Log::Warningf("SAVE: {} is {}; taken from the backup", key,
                              text.empty() ? "missing" : std::string("not ") + what);
    }
    return map;
}

} // namespace

void PlayerInfoModel::LoadTaskRewardState()
{
    // Set first: the rules below read the counts, whose day check may ask for this map again.
    taskRewardStateLoaded = true;
    // True for any stored text at this point, good or bad. It means damage only together with an
    // empty map, which is how both uses below read it.
    bool damaged = !GameDataManager::GetString(K::TaskRewardState, "").empty();
    auto map = DecodeOrBackup<std::map<std::string, bool>>(K::TaskRewardState, "a task map");
    bool changed = false;
    if (!map && damaged && claimedByProgress)
    {
        // Neither the save nor a backup has a usable map, so the claims are rebuilt from progress.
        // A default map here would offer rewards already paid.
        map = claimedByProgress();
        int complete = 0;
        for (const auto& [id, taken] : *map)
        {
            complete += taken ? 1 : 0;
        }
        engine::Log::Warningf("SAVE: {} is not a task map and no backup holds one: the {} task(s) already "
                              "complete count as claimed",
                              K::TaskRewardState, complete);
        // Has the rebuilt map replace the damaged text at the end of this method.
        changed = true;
    }
    else if (!map)
    {
        if (damaged)
        {
            engine::Log::Warningf("SAVE: {} is not a task map; using the default", K::TaskRewardState);
        }
        // Without the task module's function the map starts empty. The default does not set
        // `changed`, so it reaches the store only with a later save or when settling alters it.
        map = defaultTaskRewardState ? defaultTaskRewardState() : std::map<std::string, bool>{};
    }
    else
    {
        // A map exists, so either the save's own text was good or the backup supplied it. Decoding
        // the own text again tells which: if it fails, the restored map has to be written back.
        changed = !DecodeMap<std::map<std::string, bool>>(GameDataManager::GetString(K::TaskRewardState, ""));
    }
    taskRewardState = std::move(*map);
    // Runs on the map from whichever source, since a backup or a default can break a chain as well
    // as a hand-edited save.
    int settled = settleTaskRewardState ? settleTaskRewardState(taskRewardState) : 0;
    if (settled > 0)
    {
        engine::Log::Warningf("SAVE: {} task(s) of {} were unclaimed behind a claimed later task of their "
                              "chain; marked claimed",
                              settled, K::TaskRewardState);
    }
    // The index is rebuilt only after settling, or IsTaskRewardTaken would still report the tasks
    // just marked as unclaimed.
    IndexTaskRewardState();
    if (changed || settled > 0)
    {
        SaveTaskRewardState();
    }
}

void PlayerInfoModel::LoadAcquireCarNum()
{
    // Set before the work because SaveAcquireCarNum below goes through AcquireCarNum, which would
    // otherwise start this load again without end.
    acquireCarNumLoaded = true;
    auto map = DecodeOrBackup<std::map<std::string, int>>(K::AcquireCarNum, "a vehicle count map");
    std::string text = GameDataManager::GetString(K::AcquireCarNum, "");
    bool damaged = !map && !text.empty();
    // The map is good but the save's own text is not, so it came from the backup and must be
    // written back.
    bool restored = map && !DecodeMap<std::map<std::string, int>>(text);
    // The defaults supply the set of levels and the saved counts are laid over them. With defaults
    // of 0 for "1", "2" and "3" and a save of {"1": 4, "2": -2}, the result is 4, 0 and 0. Keeping
    // "3" matters because AddAcquireCarNum ignores a level that has no entry.
    acquireCarNum = defaultAcquireCarNum ? defaultAcquireCarNum() : std::map<std::string, int>{};
    if (map)
    {
        // A level missing from a hand-edited map would never count again.
        for (const auto& [level, count] : *map)
        {
            acquireCarNum[level] = std::max(0, count);
        }
    }
    // The claims read as they are written: working the claims out here would ask for these counts.
    auto claims = DecodeMap<std::map<std::string, bool>>(GameDataManager::GetString(K::TaskRewardState, ""));
    // Without a readable claim map nothing is raised. Otherwise even counts that fell back to the
    // defaults are brought up to what the claims imply.
    int raised = countsFromClaims && claims ? countsFromClaims(acquireCarNum, *claims) : 0;
    if (damaged || raised > 0)
    {
        engine::Log::Warningf(
            "SAVE: {} {}; {} count(s) raised to what the claimed tasks needed", K::AcquireCarNum,
            damaged ? "is not a vehicle count map and no backup holds one" : "is behind the claimed tasks",
            raised);
    }
    // Writes only when the result differs from the save for one of these reasons; a filled-in
    // level or a corrected negative count alone waits for the next save.
    if (damaged || raised > 0 || restored)
    {
        SaveAcquireCarNum();
    }
}

const std::map<std::string, bool>& PlayerInfoModel::TaskRewardState()
{
    if (!taskRewardStateLoaded)
    {
        LoadTaskRewardState();
    }
    return taskRewardState;
}

const std::map<std::string, int>& PlayerInfoModel::AcquireCarNum()
{
    if (!acquireCarNumLoaded)
    {
        LoadAcquireCarNum();
    }
    return acquireCarNum;
}

void PlayerInfoModel::SaveTaskRewardState()
{
    // Goes through the accessor, so a call before the first load reads the saved map instead of
    // overwriting it with the empty member.
    GameDataManager::SetString(K::TaskRewardState, nlohmann::json(TaskRewardState()).dump());
}

void PlayerInfoModel::SaveAcquireCarNum()
{
    GameDataManager::SetString(K::AcquireCarNum, nlohmann::json(AcquireCarNum()).dump());
}

// Packs both maps into one object with the keys "state" and "acquire", the form SetTaskData takes
// back. Either map is loaded, and if need be repaired, on the way.
std::string PlayerInfoModel::GetTaskData()
{
    nlohmann::json j;
    j["state"] = TaskRewardState();
    j["acquire"] = AcquireCarNum();
    return j.dump();
}

// Replaces whole maps instead of merging entries. A part that is absent from the object leaves its
// map as it was.
void PlayerInfoModel::SetTaskData(const std::string& json)
{
    auto tree = nlohmann::json::parse(json, nullptr, false);
    if (tree.is_discarded() || !tree.is_object())
    {
        engine::Log::Warning("PLAYER: task data is not a JSON object; ignored");
        return;
    }
    try
    {
        if (tree.contains("state"))
        {
            // The conversion finishes before the assignment, so a value of the wrong kind throws
            // while the old map is still in place.
            taskRewardState = tree["state"].get<std::map<std::string, bool>>();
            // Marks the map as loaded so that the save below, and later reads, use the new one
            // instead of fetching the stored one over it.
            taskRewardStateLoaded = true;
            if (settleTaskRewardState)
            {
                settleTaskRewardState(taskRewardState);
            }
            IndexTaskRewardState();
            SaveTaskRewardState();
        }
        if (tree.contains("acquire"))
        {
            acquireCarNum = tree["acquire"].get<std::map<std::string, int>>();
            acquireCarNumLoaded = true;
            SaveAcquireCarNum();
        }
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warningf("PLAYER: task data has the wrong shape ({}); ignored", e.what());
    }
}

int PlayerInfoModel::GetAcquireCarNum(int level)
{
    const auto& map = AcquireCarNum();
    auto it = map.find(std::to_string(level));
    return it == map.end() ? 0 : it->second;
}

void PlayerInfoModel::AddAcquireCarNum(int level, int num)
{
    // Called only for its loading; the member is used next because the accessor answers a const
    // map.
    AcquireCarNum();
    auto it = acquireCarNum.find(std::to_string(level));
    if (it == acquireCarNum.end())
    {
        // A level without an entry is dropped silently, with no write and no event. The set of
        // levels is fixed by the defaults and the loaded map.
        return;
    }
    // A negative `num` lowers the count but not below 0: 3 with -5 ends at 0.
    it->second = std::max(0, Core::Utils::SaturatingAdd(it->second, num));
    SaveAcquireCarNum();
    callbacks().c_AcquireCarNum.Invoke(level);
}

void PlayerInfoModel::SetTaskRewardTaken(const std::string& taskId, bool taken)
{
    // Loads first, so that the save below writes the new entry together with the existing ones. An
    // id not yet in the map is added by the assignment.
    TaskRewardState();
    taskRewardState[taskId] = taken;
    IndexTaskRewardState();
    SaveTaskRewardState();
}

namespace {
// Task ids are a few hundred at most: states of larger ids (a hand-made save) are searched for.
constexpr int kLargestIndexedTask = 100000;
} // namespace

// Answers false for a negative id and for one past the end of the index. If the highest indexed
// task is 12, the vector has 13 slots and id 40 is simply not taken.
bool PlayerInfoModel::IsTaskRewardTaken(int id)
{
    // Needed even when the map itself is not searched: the first call loads it, and loading fills
    // the index used below.
    const auto& state = TaskRewardState();
    if (id > kLargestIndexedTask)
    {
        auto it = state.find(std::to_string(id));
        return it != state.end() && it->second;
    }
    return id >= 0 && static_cast<size_t>(id) < taskRewardTakenById.size() &&
           taskRewardTakenById[static_cast<size_t>(id)] != 0;
}

// Rebuilds the index from nothing, so entries of a map that has been replaced cannot linger. The
// slot number is the task id, and ids without an entry hold 0.
void PlayerInfoModel::IndexTaskRewardState()
{
    taskRewardTakenById.clear();
    for (const auto& [key, taken] : taskRewardState)
    {
        // Only a key written as std::to_string writes it is the state of a task id.
        int id = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be the plain number. "12a" stops before its end, and "007" parses as
        // 7 but is written back as "7", so both are skipped; "7" fills slot 7. The upper limit
        // also keeps one huge key from sizing the vector by its value.
        if (ec != std::errc() || end != key.data() + key.size() || id < 0 || id > kLargestIndexedTask ||
            std::to_string(id) != key)
        {
            continue;
        }
        // Keys come in text order, not by number: "1", "10", "2" grow the vector to 2 and then 11
        // slots, and 2 already fits.
        if (static_cast<size_t>(id) >= taskRewardTakenById.size())
        {
            taskRewardTakenById.resize(static_cast<size_t>(id) + 1, 0);
        }
        taskRewardTakenById[static_cast<size_t>(id)] = taken ? 1 : 0;
    }
}

} // namespace Com::Orvane::Scripts::Module::Player
