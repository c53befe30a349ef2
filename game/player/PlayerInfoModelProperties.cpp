// Every property of the player model by name, as the console and tests see them: money as text,
// booleans as true/false, arrays and maps as JSON.
#include "engine/core/Utf8.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Player {
namespace {

using json = nlohmann::json;

// One named property as a pair of functions. They receive the model as an argument and hold no
// pointer to one, so the same table serves whichever model asks.
struct Property
{
    std::function<json(PlayerInfoModel&)> get;
    // Empty when read-only. Returns an error text, or empty.
    std::function<std::string(PlayerInfoModel&, const std::string&)> set;
};

// Uses GameDataManager's own parser, so whole numbers typed at the console follow the same rules
// as the store's.
std::optional<int64_t> ParseInteger(const std::string& text)
{
    return Core::GameDataManager::ParseLong(text);
}

// Accepts a text only if strtod uses it up to the end and the result is finite. "2.5" and "1e3"
// pass; "5x", "nan" and "1e999", which overflows to infinity, do not. The empty text needs its own
// test, because strtod stops at once at its end and answers 0.
std::optional<double> ParseNumber(const std::string& text)
{
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v))
    {
        return std::nullopt;
    }
    return v;
}

// Wraps a pointer to a setter method as a function on text. An empty answer means that the setter
// was called; the setter may still limit the value.
template <typename Setter>
std::function<std::string(PlayerInfoModel&, const std::string&)> IntSetter(Setter s)
{
    return [s](PlayerInfoModel& m, const std::string& text) -> std::string {
        auto v = ParseInteger(text);
        // The range is tested on the 64-bit value before the cast. 3000000000 parses well but
        // would turn into a negative int, so it is refused with a message instead.
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
        {
            return "not a 32-bit whole number: " + text;
        }
        (m.*s)(static_cast<int>(*v));
        return {};
    };
}

// Needs no range test of its own, since the parsed value already has the setter's 64-bit type.
template <typename Setter>
std::function<std::string(PlayerInfoModel&, const std::string&)> LongSetter(Setter s)
{
    return [s](PlayerInfoModel& m, const std::string& text) -> std::string {
        auto v = ParseInteger(text);
        if (!v)
        {
            return "not a whole number: " + text;
        }
        (m.*s)(*v);
        return {};
    };
}

// Parses as double and narrows at the call, so a decimal such as 0.1 is kept as the nearest float
// and can read back with more digits.
template <typename Setter>
std::function<std::string(PlayerInfoModel&, const std::string&)> FloatSetter(Setter s)
{
    return [s](PlayerInfoModel& m, const std::string& text) -> std::string {
        auto v = ParseNumber(text);
        if (!v)
        {
            return "not a number: " + text;
        }
        (m.*s)(static_cast<float>(*v));
        return {};
    };
}

// Refuses broken UTF-8 before it reaches the model, since these texts are later written out as
// JSON, which must be valid UTF-8.
template <typename Setter>
std::function<std::string(PlayerInfoModel&, const std::string&)> StringSetter(Setter s)
{
    return [s](PlayerInfoModel& m, const std::string& text) -> std::string {
        if (!engine::IsValidUtf8(text))
        {
            return "not valid UTF-8 text";
        }
        (m.*s)(text);
        return {};
    };
}

// Checks the text only and answers an empty string when it is a whole amount of zero or more.
// There is no limit on the number of digits, because coins are not held in a machine integer.
std::string MoneyError(const std::string& text)
{
    // Any character besides minus signs and zeros after a leading minus gets this message, so "-5"
    // stops here while "-0" goes on and passes as zero. "--0" also goes on, but fails the digit
    // loop at its second minus.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0") != std::string::npos)
    {
        return "coins are never below zero: " + text;
    }
    // Steps over one sign. An empty text and a lone "+" or "-" have nothing left after it and are
    // refused.
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i >= text.size())
    {
        return "not an amount: " + text;
    }
    // Digits only: "12.5" fails at the point and "1e6" at the letter, so shortened amounts are not
    // taken.
    for (; i < text.size(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return "not an amount: " + text;
        }
    }
    return {};
}

// The setter takes an AlphasInt, which is built from the text at the call. The check has to come
// first, so that only a plain run of digits with an optional sign gets that far.
template <typename Setter>
std::function<std::string(PlayerInfoModel&, const std::string&)> MoneySetter(Setter s)
{
    return [s](PlayerInfoModel& m, const std::string& text) -> std::string {
        if (auto e = MoneyError(text); !e.empty())
        {
            return e;
        }
        (m.*s)(text);
        return {};
    };
}

// Asks the store's parser first and accepts "1" and "0" as well when that parser does not know the
// text.
template <typename Setter>
std::function<std::string(PlayerInfoModel&, const std::string&)> BoolSetter(Setter s)
{
    return [s](PlayerInfoModel& m, const std::string& text) -> std::string {
        auto v = Core::GameDataManager::ParseBool(text);
        if (!v)
        {
            if (text == "1" || text == "0")
            {
                v = text == "1";
            }
            else
            {
                return "not true or false: " + text;
            }
        }
        (m.*s)(*v);
        return {};
    };
}

// Maps each console name to its functions. Lookup is exact and the keys are not always the method
// names: RoleDimond and IsFristGuideOver must be typed as they are spelled here. Reading can have
// effects, as the getters are the model's own: WatchedADNum and CombineCarNum start the day check,
// and OfflineRewardAddition may write its minimum.
const std::map<std::string, Property>& Table()
{
    using M = PlayerInfoModel;
    // Built on the first call and constant afterwards, so iterators and names taken from it stay
    // valid for the rest of the run.
    static const std::map<std::string, Property> table = {
        {"RoleName", {[](M& m) { return json(m.RoleName()); }, StringSetter(&M::SetRoleName)}},
        {"IdAccount",
         {[](M& m) { return json(m.IdAccount()); },
          [](M& m, const std::string& text) { return m.SetIdAccount(text); }}},
        {"RoleLevel", {[](M& m) { return json(m.RoleLevel()); }, IntSetter(&M::SetRoleLevel)}},
        {"RoleExp", {[](M& m) { return json(m.RoleExp()); }, LongSetter(&M::SetRoleExp)}},
        {"RoleGold", {[](M& m) { return json(m.RoleGold()); }, MoneySetter(&M::SetRoleGold)}},
        {"RoleDimond", {[](M& m) { return json(m.RoleDiamond()); }, LongSetter(&M::SetRoleDiamond)}},
        {"RoleCurrency", {[](M& m) { return json(m.RoleCurrency()); }, LongSetter(&M::SetRoleCurrency)}},
        {"RoleUnlockHero", {[](M& m) { return json(m.RoleUnlockHero()); }, IntSetter(&M::SetRoleUnlockHero)}},
        {"HeroPriceLength",
         {[](M& m) { return json(m.HeroPriceLength()); }, IntSetter(&M::SetHeroPriceLength)}},
        {"RoleAchievement",
         {[](M& m) { return json(m.RoleAchievement()); }, IntSetter(&M::SetRoleAchievement)}},
        {"RoleAvatar", {[](M& m) { return json(m.RoleAvatar()); }, IntSetter(&M::SetRoleAvatar)}},
        {"RoleHistoryGold",
         {[](M& m) { return json(m.RoleHistoryGold()); }, MoneySetter(&M::SetRoleHistoryGold)}},
        {"RoleFallHero", {[](M& m) { return json(m.RoleFallHero()); }, IntSetter(&M::SetRoleFallHero)}},
        {"OfflineRewardAddition",
         {[](M& m) { return json(m.OfflineRewardAddition()); }, FloatSetter(&M::SetOfflineRewardAddition)}},
        {"RoleRank", {[](M& m) { return json(m.RoleRank()); }, IntSetter(&M::SetRoleRank)}},
        {"RoleSpeedinfo", {[](M& m) { return json(m.RoleSpeedinfo()); }, FloatSetter(&M::SetRoleSpeedinfo)}},
        {"RoleSpeedTimeOffline",
         {[](M& m) { return json(m.RoleSpeedTimeOffline()); }, StringSetter(&M::SetRoleSpeedTimeOffline)}},
        {"RoleGainInfo", {[](M& m) { return json(m.RoleGainInfo()); }, FloatSetter(&M::SetRoleGainInfo)}},
        {"RoleGainTimeOffline",
         {[](M& m) { return json(m.RoleGainTimeOffline()); }, StringSetter(&M::SetRoleGainTimeOffline)}},
        {"RoleGainLevel", {[](M& m) { return json(m.RoleGainLevel()); }, IntSetter(&M::SetRoleGainLevel)}},
        {"RoleRateLevel", {[](M& m) { return json(m.RoleRateLevel()); }, IntSetter(&M::SetRoleRateLevel)}},
        {"RoleSpeedLevel", {[](M& m) { return json(m.RoleSpeedLevel()); }, IntSetter(&M::SetRoleSpeedLevel)}},
        {"RoleRunwayLevel",
         {[](M& m) { return json(m.RoleRunwayLevel()); }, IntSetter(&M::SetRoleRunwayLevel)}},
        {"RoleDiscountLevel",
         {[](M& m) { return json(m.RoleDiscountLevel()); }, IntSetter(&M::SetRoleDiscountLevel)}},
        {"RoleCurrencyLevel",
         {[](M& m) { return json(m.RoleCurrencyLevel()); }, FloatSetter(&M::SetRoleCurrencyLevel)}},
        {"RoleOfflineTime",
         {[](M& m) { return json(m.RoleOfflineTime()); }, StringSetter(&M::SetRoleOfflineTime)}},
        {"RolePhaseTime", {[](M& m) { return json(m.RolePhaseTime()); }, StringSetter(&M::SetRolePhaseTime)}},
        {"MusicEffectOn", {[](M& m) { return json(m.MusicEffectOn()); }, BoolSetter(&M::SetMusicEffectOn)}},
        {"BackgroundMusicOn",
         {[](M& m) { return json(m.BackgroundMusicOn()); }, BoolSetter(&M::SetBackgroundMusicOn)}},
        {"TurntableNextTimeStack",
         {[](M& m) { return json(m.TurntableNextTimeStack()); },
          [](M& m, const std::string& text) -> std::string {
              // Only the outer array is required; its elements are converted one by one below.
              auto tree = json::parse(text, nullptr, false);
              if (tree.is_discarded() || !tree.is_array())
              {
                  return "not a JSON array of texts: " + text;
              }
              std::vector<std::string> values;
              for (const auto& e : tree)
              {
                  // An element that is not a text is kept as its JSON form, so [15, "a"] is stored
                  // as "15" and "a". A text is taken without its quotes, which dump would add.
                  values.push_back(e.is_string() ? e.get<std::string>() : e.dump());
              }
              m.SetTurntableNextTimeStack(values);
              return {};
          }}},
        {"IsFristGuideOver",
         {[](M& m) { return json(m.IsFirstGuideOver()); }, IntSetter(&M::SetIsFirstGuideOver)}},
        {"HasNewEmail", {[](M& m) { return json(m.HasNewEmail()); }, BoolSetter(&M::SetHasNewEmail)}},
        {"DataVersion", {[](M& m) { return json(m.DataVersion()); }, LongSetter(&M::SetDataVersion)}},
        {"CareerDataVersion",
         {[](M& m) { return json(m.CareerDataVersion()); }, LongSetter(&M::SetCareerDataVersion)}},
        {"HeroProfit",
         {[](M& m) { return json(m.HeroProfit()); },
          [](M& m, const std::string& text) -> std::string {
              // Has its own setter because the profit is a double, and FloatSetter would narrow it
              // on the way.
              auto v = ParseNumber(text);
              if (!v)
              {
                  return "not a number: " + text;
              }
              m.SetHeroProfit(*v);
              return {};
          }}},
        {"HeroCount", {[](M& m) { return json(m.HeroCount()); }, IntSetter(&M::SetHeroCount)}},
        {"WatchedADNum", {[](M& m) { return json(m.WatchedADNum()); }, IntSetter(&M::SetWatchedADNum)}},
        {"CombineCarNum", {[](M& m) { return json(m.CombineCarNum()); }, IntSetter(&M::SetCombineCarNum)}},
        {"RoleSpeedTime",
         {[](M& m) { return json(m.RoleSpeedTime); },
          [](M& m, const std::string& text) -> std::string {
              auto v = ParseNumber(text);
              if (!v)
              {
                  return "not a number: " + text;
              }
              // Assigns a public field, so nothing is stored and no event is raised.
              m.RoleSpeedTime = static_cast<float>(*v);
              return {};
          }}},
        {"RoleGainTime",
         {[](M& m) { return json(m.RoleGainTime); },
          [](M& m, const std::string& text) -> std::string {
              auto v = ParseNumber(text);
              if (!v)
              {
                  return "not a number: " + text;
              }
              m.RoleGainTime = static_cast<float>(*v);
              return {};
          }}},
        {"TaskRewardState", {[](M& m) { return json(m.TaskRewardState()); }, nullptr}},
        {"AcquireCarNum", {[](M& m) { return json(m.AcquireCarNum()); }, nullptr}},
        {"TaskProgress",
         {[](M& m) { return json(m.TaskProgress()); },
          [](M& m, const std::string& text) -> std::string {
              // The shape is tested here because SetTaskProgress returns nothing: for a text that
              // is not an object it only logs a warning, and the console would report success. The
              // text is then parsed a second time inside the model.
              auto tree = json::parse(text, nullptr, false);
              if (tree.is_discarded() || !tree.is_object())
              {
                  return "not a JSON object: " + text;
              }
              m.SetTaskProgress(text);
              return {};
          }}},
    };
    return table;
}

} // namespace

// Copied once from the table, so the order is the map's order by text, starting with
// AcquireCarNum.
const std::vector<std::string>& PlayerInfoModel::PropertyNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, p] : Table())
        {
            n.push_back(name);
        }
        return n;
    }();
    return names;
}

// Answers compact JSON, so texts arrive with quotes: 150 coins give "150" in quotes, a level gives
// a bare number and the task maps give objects. For an unknown name `out` keeps its old content
// and the result is false.
bool PlayerInfoModel::GetByName(const std::string& name, std::string& out)
{
    auto it = Table().find(name);
    if (it == Table().end())
    {
        return false;
    }
    // A text from outside must not make the console's answer unprintable.
    out = it->second.get(*this).dump(-1, ' ', false, json::error_handler_t::replace);
    return true;
}

// Checks run from the general to the particular: the name, whether it can be written, its range,
// its text rules and last the property's own parser. The first refusal fills `error` and leaves
// the property untouched.
bool PlayerInfoModel::SetByName(const std::string& name, const std::string& value, std::string& error)
{
    auto it = Table().find(name);
    if (it == Table().end())
    {
        error = "no property '" + name + "'";
        return false;
    }
    // An empty function marks a read-only entry, and calling it would throw, so this test must
    // come before the setter runs.
    if (!it->second.set)
    {
        error = "property '" + name + "' is read-only";
        return false;
    }
    // The setters do not clamp: a value beyond the game's reach is refused, as loading would put it right.
    if (auto range = SavedValueCheck::RangeOf(name))
    {
        auto v = ParseNumber(value);
        // A value that is not a number passes this test on purpose, because the property's own
        // parser refuses it later with a message that says what was expected. The limits
        // themselves are allowed.
        if (v && (*v < range->min || *v > range->max))
        {
            error = fmt::format("{} must be between {} and {}: {}", name, range->min, range->max, value);
            return false;
        }
    }
    // Applies rules that depend on the name and the text rather than on a numeric range; an answer
    // here is the reason for the refusal.
    if (auto why = SavedValueCheck::TextError(name, value))
    {
        error = *why;
        return false;
    }
    // The setter's text serves as both message and result. On success it is empty, which also
    // clears whatever the caller had left in `error`.
    error = it->second.set(*this, value);
    return error.empty();
}

} // namespace Com::Orvane::Scripts::Module::Player
