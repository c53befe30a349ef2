#include "game/player/SavedValueCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/config/CfgGainBuffmainMgr.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/CfgParkMgr.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/TimeUtils.h"
#include "game/economy/rules/UnitRules.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoConstant.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <map>
#include <string_view>
#include <vector>

namespace Com::Orvane::Scripts::Module::Player {
namespace {

// As the sync keeps it.
constexpr const char* kIdAccountKey = "IdAccount";

using Core::GameDataManager;
using K = PlayerInfoConstant;

// A factor starts at `base` (1 for speed and income: the first vehicle on the track, or the first
// income buff; 0 for the exchange fee) and each buff level bought adds its buff_value, so the most
// the tables can give is the base plus every level of that buff.
double MaxBuffFactor(int buffType, double base = 1.0)
{
    double most = base;
    for (const auto& row : ::DBConfigManager::Instance().cfgGainBuffmainMgr().list)
    {
        // Rows with a zero or negative value are left out, as they could only lower the ceiling.
        // With base 1 and rows of 0.1 and 0.2 the result is 1.3 plus the slack, 1.3001.
        if (row->buff_type == buffType && row->buff_value > 0)
        {
            most += row->buff_value;
        }
    }
    // The factor is summed in single precision as buffs are bought; a hair of slack keeps the top level.
    return most + 1e-4;
}

constexpr int kIncomeBuff = 1;
constexpr int kSpeedBuff = 2;
constexpr int kRateBuff = 3;

// The top level of a buff in the tables: a saved level beyond it names no row.
double MaxBuffLevel(int buffType)
{
    // Stays 0 when the tables hold no row of this type; the range is then 0..0 and any other saved
    // level goes back to 0.
    int most = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgGainBuffmainMgr().list)
    {
        if (row->buff_type == buffType)
        {
            most = std::max(most, row->buff_level);
        }
    }
    return most;
}

int MaxId(const std::vector<int>& ids, int fallback)
{
    // The fallback covers an empty table. Both callers pass 1, which keeps the upper bound from
    // falling below the lower bound of 1, as std::clamp requires.
    return ids.empty() ? fallback : *std::max_element(ids.begin(), ids.end());
}

int MaxPlayerLevel()
{
    std::vector<int> ids;
    for (const auto& row : ::DBConfigManager::Instance().cfgUserLevelMgr().list)
    {
        ids.push_back(row->id);
    }
    return MaxId(ids, 1);
}

int MaxVehicleLevel()
{
    std::vector<int> ids;
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        ids.push_back(row->id);
    }
    return MaxId(ids, 1);
}

// The most vehicles ever owed: boxes still to fall onto the apron. Rewards give a few boxes at a time
// and each waits for a free slot, so ten apron-fulls is more than play ever piles up.
double MaxOwedVehicles()
{
    return 10.0 *
           static_cast<double>(std::max<size_t>(::DBConfigManager::Instance().cfgParkMgr().list.size(), 1));
}

// The most vehicles the track of any level runs at once.
double MaxTrackCapacity()
{
    int most = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgUserLevelMgr().list)
    {
        most = std::max(most, row->max_plane_in_run);
    }
    return most;
}

// The income of a full track of the best vehicle, per second.
double MaxHeroProfit()
{
    double best = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        best = std::max(best, Economy::TableIncomeRate(row->profit_per_sec, row->profit_per_sec_unit));
    }
    return best * MaxTrackCapacity();
}

using Check = SavedValueDomain;

// The domains the modules added; filled by registration before the first world.
std::vector<Check>& AddedChecks()
{
    static std::vector<Check> added;
    return added;
}

// A name the player chose or the server gave: UTF-8 of at most the server's 256 bytes, with no
// control characters (a line break would break every screen that shows it).
bool IsNickname(const std::string& text)
{
    return text.size() <= 256 && engine::IsValidUtf8(text) &&
           std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A moment as the game writes it ("yyyy-MM-dd HH:mm:ss"), or nothing written.
bool IsMomentOrEmpty(const std::string& text)
{
    return text.empty() || Core::Utils::TimeUtils::DateTimeStr2DateTime(text).has_value();
}

// The speed-up phases' record: the moment it was made, then a field per phase.
bool IsPhaseRecord(const std::string& text)
{
    return text.empty() || IsMomentOrEmpty(text.substr(0, text.find('|')));
}

// What goes out in a request header: printable ASCII only, so no line break can add a header.
bool IsHeaderToken(const std::string& text)
{
    return text.size() <= 256 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// As SetIdAccount takes it.
bool IsAccountId(const std::string& text)
{
    return !text.empty() && text.size() <= 128 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':';
    });
}

bool IsLanguage(const std::string& text)
{
    return Core::LanguageManager::IsLanguage(text);
}

const std::vector<Check>& Checks()
{
    static const std::vector<Check> checks = {
        {"RoleLevel", K::RoleLevel, Check::Int,
         [] {
             return ValueRange{1, double(MaxPlayerLevel())};
         }},
        {"RoleUnlockHero", K::RoleUnlockHero, Check::Int,
         [] {
             return ValueRange{1, double(MaxVehicleLevel())};
         }},
        {"RoleSpeedinfo", K::RoleSpeedinfo, Check::Float,
         [] {
             return ValueRange{0, MaxBuffFactor(kSpeedBuff)};
         }},
        {"RoleGainInfo", K::RoleGainInfo, Check::Float,
         [] {
             return ValueRange{0, MaxBuffFactor(kIncomeBuff)};
         }},
        {"RoleExp", K::RoleExp, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"RoleDimond", K::RoleDiamond, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"RoleCurrency", K::RoleCurrency, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"RoleFallHero", K::RoleFallHero, Check::Int,
         [] {
             return ValueRange{0, MaxOwedVehicles()};
         }},
        {"RoleAvatar", K::RoleAvatar, Check::Int,
         [] {
             return ValueRange{0, double(PlayerInfoModel::AvatarCount - 1)};
         }},
        {"RoleAchievement", K::RoleAchievement, Check::Int,
         [] {
             return ValueRange{0, 1e6};
         }},
        {"WatchedADNum", K::WatchedADNum, Check::Int,
         [] {
             return ValueRange{0, 1e6};
         }},
        {"CombineCarNum", K::CombineCarNum, Check::Int,
         [] {
             return ValueRange{0, 1e9};
         }},
        {"RoleGainLevel", K::RoleGainLevel, Check::Int,
         [] {
             return ValueRange{0, MaxBuffLevel(kIncomeBuff)};
         }},
        {"RoleRateLevel", K::RoleRateLevel, Check::Int,
         [] {
             return ValueRange{0, MaxBuffLevel(kRateBuff)};
         }},
        {"RoleSpeedLevel", K::RoleSpeedLevel, Check::Int,
         [] {
             return ValueRange{0, MaxBuffLevel(kSpeedBuff)};
         }},
        {"RoleRunwayLevel", K::RoleRunwayLevel, Check::Int,
         [] {
             return ValueRange{0, 1e4};
         }},
        {"RoleDiscountLevel", K::RoleDiscountLevel, Check::Int,
         [] {
             return ValueRange{0, 1e4};
         }},
        // Nothing in the game raises the offline multiplier above 1 (below 1 reads as 1).
        {"OfflineRewardAddition", K::OfflineRewardAddition, Check::Float,
         [] {
             return ValueRange{0, 1};
         }},
        // The exchange fee's cut: never all of the rate, or the exchange would divide by nothing.
        {"RoleCurrencyLevel", K::RoleCurrencyLevel, Check::Float,
         [] {
             return ValueRange{0, std::min(MaxBuffFactor(kRateBuff, 0.0), 0.99)};
         }},
        {"PlaySeconds", PlayStatsModel::PlaySecondsKey, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"VehiclesBought", PlayStatsModel::VehiclesBoughtKey, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"Merges", PlayStatsModel::MergesKey, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"Laps", PlayStatsModel::LapsKey, Check::Long,
         [] {
             return ValueRange{0, 9e15};
         }},
        {"RoleName",
         K::RoleName,
         Check::Text,
         nullptr,
         {IsNickname, "UTF-8 text of at most 256 bytes with no control characters"}},
        {"RoleOfflineTime", K::RoleOfflineTime, Check::Text, nullptr, {IsMomentOrEmpty, "a date and time"}},
        {"RoleSpeedTimeOffline",
         K::RoleSpeedTimeOffline,
         Check::Text,
         nullptr,
         {IsMomentOrEmpty, "a date and time"}},
        {"RoleGainTimeOffline",
         K::RoleGainTimeOffline,
         Check::Text,
         nullptr,
         {IsMomentOrEmpty, "a date and time"}},
        {"RolePhaseTime",
         K::RolePhaseTime,
         Check::Text,
         nullptr,
         {IsPhaseRecord, "a record of the speed-up phases"}},
        {"IdAccount", kIdAccountKey, Check::Text, nullptr, {IsAccountId, "an account id"}},
        {"AccountSecret",
         Core::AccountSecret::Key,
         Check::Text,
         nullptr,
         {IsHeaderToken, "an account key", true}},
        {"Language", Core::LanguageManager::LanguageKey, Check::Text, nullptr, {IsLanguage, "en or zh"}},
    };
    return checks;
}

// The player model's domains, then the modules'.
std::vector<const Check*> AllChecks()
{
    std::vector<const Check*> all;
    for (const auto& c : Checks())
    {
        all.push_back(&c);
    }
    for (const auto& c : AddedChecks())
    {
        all.push_back(&c);
    }
    return all;
}

// A money text: digits only, no sign; anything else is reset.
bool IsMoney(const std::string& text)
{
    // Amounts can be longer than any integer type, so only their form is tested. "250" passes; "",
    // "-5" and "1.5" do not, nor does a text of 4096 characters or more.
    return !text.empty() && text.size() < 4096 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A text for a log line: a damaged one may hold any bytes.
std::string Shown(const std::string& text)
{
    std::string out;
    for (unsigned char c : text.substr(0, 60))
    {
        out += c >= 0x20 && c < 0x7f && c != '"' ? std::string(1, static_cast<char>(c))
                                                 : fmt::format("\\x{:02x}", c);
    }
    return text.size() > 60 ? out + "..." : out;
}

// A text outside its domain is taken from the backup when the backup's fits, else removed, so that
// it reads as the game's default for it.
int CheckTexts()
{
    int fixes = 0;
    for (const Check* check : AllChecks())
    {
        const Check& c = *check;
        if (c.kind != Check::Text || !GameDataManager::HasKey(c.key))
        {
            continue;
        }
        std::string text = GameDataManager::GetString(c.key, "");
        if (c.text.fits(text))
        {
            continue;
        }
        std::string shown = c.text.secret ? "(not shown)" : "\"" + Shown(text) + "\"";
        auto backup = GameDataManager::BackupString(c.key);
        if (backup && c.text.fits(*backup))
        {
            engine::Log::Warningf("SAVE: {} = {} is not {}; taken from the backup", c.key, shown,
                                  c.text.what);
            GameDataManager::SetString(c.key, *backup);
        }
        else
        {
            engine::Log::Warningf("SAVE: {} = {} is not {}; reset to the game's default", c.key, shown,
                                  c.text.what);
            GameDataManager::DeleteKey(c.key);
        }
        ++fixes;
    }
    return fixes;
}

int CheckNumbers()
{
    int fixes = 0;
    for (const Check* check : AllChecks())
    {
        const Check& c = *check;
        if (c.kind == Check::Text || !GameDataManager::HasKey(c.key))
        {
            continue;
        }
        ValueRange r = c.range();
        double v = 0;
        bool readable = true;
        switch (c.kind)
        {
        case Check::Int:
            v = GameDataManager::GetInt(c.key);
            break;
        case Check::Float:
            v = GameDataManager::GetFloat(c.key);
            break;
        case Check::Long: {
            auto parsed = GameDataManager::ParseLong(GameDataManager::GetString(c.key, ""));
            readable = parsed.has_value();
            v = parsed ? static_cast<double>(*parsed) : r.min;
            break;
        }
        case Check::Text:
            break;
        }
        if (readable && std::isfinite(v) && v >= r.min && v <= r.max)
        {
            continue;
        }
        double fixed = !std::isfinite(v) ? r.min : std::clamp(v, r.min, r.max);
        engine::Log::Warningf("SAVE: {} = {} is outside {}..{}; set to {}", c.key,
                              readable ? std::to_string(v) : GameDataManager::GetString(c.key, ""), r.min,
                              r.max, fixed);
        switch (c.kind)
        {
        case Check::Int:
            GameDataManager::SetInt(c.key, static_cast<int>(fixed));
            break;
        case Check::Float:
            GameDataManager::SetFloat(c.key, static_cast<float>(fixed));
            break;
        case Check::Long:
            GameDataManager::SetLong(c.key, static_cast<int64_t>(fixed));
            break;
        case Check::Text:
            break;
        }
        ++fixes;
    }
    for (const char* key : {K::RoleGold, K::RoleHistoryGold, PlayStatsModel::BestIncomeKey})
    {
        if (GameDataManager::HasKey(key) && !IsMoney(GameDataManager::GetString(key, "0")))
        {
            engine::Log::Warningf("SAVE: {} is not an amount of coins; set to 0", key);
            GameDataManager::SetString(key, "0");
            ++fixes;
        }
    }
    if (GameDataManager::HasKey(PlayStatsModel::IncomeHistoryKey) &&
        !PlayStatsModel::IsHistory(GameDataManager::GetString(PlayStatsModel::IncomeHistoryKey, "")))
    {
        engine::Log::Warningf("SAVE: {} is not an income history; the chart starts anew",
                              PlayStatsModel::IncomeHistoryKey);
        GameDataManager::DeleteKey(PlayStatsModel::IncomeHistoryKey);
        ++fixes;
    }
    return fixes;
}

// The apron: every entry names a vehicle of the table and a known state; the track holds no more
// vehicles than the player's level allows, the rest are parked back.
int CheckApron()
{
    auto& db = ::DBConfigManager::Instance();
    // Slot ids run from 1 to the number of park rows; saved entries with higher ids are not looked
    // at.
    int slots = static_cast<int>(db.cfgParkMgr().list.size());
    int maxLevel = MaxVehicleLevel();
    // Clamped here as well, so the capacity comes from a level in range whether or not
    // CheckNumbers has already mended the saved one.
    int level = std::clamp(GameDataManager::GetInt(K::RoleLevel, 1), 1, MaxPlayerLevel());
    const auto* levelRow = db.cfgUserLevelMgr().GetConfig(level);
    // Without a row for the level the capacity is 0, and every vehicle on the track gets parked.
    int capacity = levelRow ? levelRow->max_plane_in_run : 0;
    int fixes = 0;
    int onTrack = 0;
    for (int id = 1; id <= slots; ++id)
    {
        std::string key = std::string(K::RoleHeroinfo) + std::to_string(id);
        std::string entry = GameDataManager::GetString(key, "");
        if (entry.empty())
        {
            continue;
        }
        size_t comma = entry.find(',');
        auto vehicle = GameDataManager::ParseLong(entry.substr(0, comma));
        // An entry without a comma counts as parked: "7" is vehicle 7 with state 0, "7,1" is the
        // same vehicle on the track.
        auto state = comma == std::string::npos ? std::optional<int64_t>(0)
                                                : GameDataManager::ParseLong(entry.substr(comma + 1));
        if (!vehicle || *vehicle < 1 || *vehicle > maxLevel || !state || (*state != 0 && *state != 1))
        {
            engine::Log::Warningf("SAVE: {} = \"{}\" is not a vehicle of the tables; the slot is emptied",
                                  key, entry);
            GameDataManager::SetString(key, "");
            ++fixes;
            // Skips the track count below, so an entry that was thrown out takes no place from a
            // valid one.
            continue;
        }
        // The count goes up only for state 1, as && stops before the increment otherwise. Lower
        // slot ids keep their places: with capacity 2 and slots 1, 4 and 6 on the track, slot 6 is
        // parked.
        if (*state == 1 && ++onTrack > capacity)
        {
            engine::Log::Warningf("SAVE: {} is on the track beyond its capacity of {}; parked back", key,
                                  capacity);
            // Only the state changes; the player keeps the vehicle in the same slot.
            GameDataManager::SetString(key, std::to_string(*vehicle) + ",0");
            ++fixes;
        }
    }
    return fixes;
}

// The shop's prices: a price that is not a plain decimal above zero (0, -100, abc, 1e3, bad bytes)
// would sell a vehicle for nothing; it goes back to the table's first price.
int CheckPrices()
{
    int fixes = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        const std::string& key = row->hero_name;
        if (!GameDataManager::HasKey(key))
        {
            continue;
        }
        // A price of an older save kept as a number reads through as before when it is above zero.
        constexpr const char* kNotText = "\x01";
        std::string text = GameDataManager::GetString(key, kNotText);
        float number = GameDataManager::GetFloat(key, 0.0f);
        bool fine = text == kNotText ? std::isfinite(number) && number > 0.0f
                                     : Shop::ShopInfoModel::IsPriceText(text);
        if (fine)
        {
            continue;
        }
        engine::Log::Warningf(
            "SAVE: the price of {} (\"{}\") is not a price the shop makes; set to the table's "
            "first price",
            key, text == kNotText ? std::to_string(number) : text);
        Shop::ShopInfoModel::ResetPrice(*row);
        ++fixes;
    }
    return fixes;
}

} // namespace

int SavedValueCheck::Run()
{
    return CheckNumbers() + CheckTexts() + CheckApron() + CheckPrices();
}

std::optional<ValueRange> SavedValueCheck::RangeOf(const std::string& property)
{
    for (const Check* c : AllChecks())
    {
        if (property == c->property && c->range)
        {
            return c->range();
        }
    }
    // Values the model keeps in memory, with the same reach as the game gives them.
    if (property == "RoleSpeedTime")
    {
        return ValueRange{0, kMaxSpeedBoostSeconds};
    }
    if (property == "RoleGainTime")
    {
        return ValueRange{0, kMaxGainBoostSeconds};
    }
    if (property == "HeroProfit")
    {
        return ValueRange{0, MaxHeroProfit()};
    }
    if (property == "HeroCount")
    {
        return ValueRange{0, MaxTrackCapacity()};
    }
    return std::nullopt;
}

void SavedValueCheck::AddDomain(const SavedValueDomain& domain)
{
    auto& added = AddedChecks();
    auto same = std::find_if(added.begin(), added.end(),
                             [&](const Check& c) { return std::string_view(c.key) == domain.key; });
    if (same != added.end())
    {
        *same = domain;
        return;
    }
    added.push_back(domain);
}

std::optional<std::string> SavedValueCheck::TextError(const std::string& property, const std::string& text)
{
    for (const Check* c : AllChecks())
    {
        if (property == c->property && c->kind == Check::Text && !c->text.fits(text))
        {
            return property + " must be " + c->text.what;
        }
    }
    return std::nullopt;
}

int SavedValueCheck::MostOwedVehicles()
{
    return static_cast<int>(MaxOwedVehicles());
}

int SavedValueCheck::OwedVehicles(int have, int more)
{
    int most = static_cast<int>(MaxOwedVehicles());
    int64_t owed = std::clamp<int64_t>(int64_t(have) + more, 0, most);
    if (int64_t(have) + more > most)
    {
        engine::Log::Warningf(
            "PLAYER: {} more vehicle(s) owed on top of {} is beyond the {} the apron could take; "
            "kept at {}",
            more, have, most, most);
    }
    return static_cast<int>(owed);
}

} // namespace Com::Orvane::Scripts::Module::Player
