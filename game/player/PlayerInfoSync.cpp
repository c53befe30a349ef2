// The player model's four server exchanges: main data and career, each downloaded, merged by the
// version rules and uploaded with a fresh version.
#include "engine/core/World.h"
#include "game/core/OVDebug.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/RequestDomain.h"
#include "game/player/PlayerInfoModel.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Player {

using Core::AccountSecret;
using Core::HttpInfo;
using Core::HttpManager;
using Core::OVDebug;
using Core::RequestDomain;
using nlohmann::json;

namespace {

// Exchanges the player's main data and career with the game server. A sync downloads the server's
// record, merges it if its time_update is above the local version, then stamps the local copy with
// the current time and uploads it. UpdateMain and UpdateCareer are that second half and can also
// be called alone. The helpers turn an answer into checked values, so a field of the wrong type or
// range is skipped while the others still apply. The caller's callback runs only after an upload
// answered with code 0; on a failure the chain simply stops.
constexpr float kTimeOut = 10.0f;
constexpr const char* kIdAccountKey = "IdAccount";

// Whole seconds, ten million ticks each, used as the version of an upload. The remainder is
// dropped, so two uploads within one second carry the same version.
std::int64_t EpochNow()
{
    return (Core::NetTime::UtcNow().ticks - Core::NetTime::UtcStartTicks) / 10'000'000;
}

// The envelope's "code", or nothing for a failed, timed-out or unreadable answer (logged).
std::optional<std::int64_t> EnvelopeCode(const HttpInfo* info, json& body)
{
    if (!info)
    {
        return std::nullopt;
    }
    if (!info->error.empty())
    {
        OVDebug::Error(info->error + "\n" + info->text);
        return std::nullopt;
    }
    body = json::parse(info->text, nullptr, false);
    // A malformed text parses to a discarded value, which is no object, so this one test covers it
    // as well. The contains test comes before body["code"], which would otherwise add a null entry
    // to the tree.
    if (!body.is_object() || !body.contains("code") || !body["code"].is_number_integer())
    {
        OVDebug::Error("NET: the answer of " + info->_url + " is no envelope: " + info->text.substr(0, 200));
        return std::nullopt;
    }
    return body["code"].get<std::int64_t>();
}

// A download's answer: on success the server's copy is applied; 1001 (no account there yet) applies
// nothing; either way the local copy is uploaded next. Any other answer ends the chain.
void TakeDownload(const HttpInfo* info, bool logAnswer, const std::function<void(const json&)>& apply,
                  const std::function<void()>& upload)
{
    // Filled by EnvelopeCode, so the "result" can be read below without parsing the text again.
    json body;
    auto code = EnvelopeCode(info, body);
    if (!code)
    {
        return;
    }
    if (*code == 0)
    {
        if (logAnswer)
        {
            OVDebug::Log(info->text);
        }
        // A success without a result object applies nothing but still goes on to the upload.
        if (body.contains("result") && body["result"].is_object())
        {
            apply(body["result"]);
        }
    }
    else if (*code == 1001)
    {
        OVDebug::Log("用户不存在");
    }
    else
    {
        return;
    }
    upload();
}

// An upload's answer: the chain goes on only when the server took it.
void FinishUpload(const HttpInfo* info, const std::function<void()>& callback)
{
    json body;
    auto code = EnvelopeCode(info, body);
    if (!code)
    {
        return;
    }
    if (*code != 0)
    {
        OVDebug::Log("err code: " + std::to_string(*code));
        return;
    }
    // An empty std::function throws when called, so a caller may pass none.
    if (callback)
    {
        callback();
    }
}

// Reads a whole number within lo and hi, both included. A missing key, a text or a fraction gives
// nothing, and the caller then keeps its local value.
std::optional<std::int64_t> Int(const json& r, const char* key, std::int64_t lo, std::int64_t hi)
{
    if (!r.contains(key) || !r[key].is_number_integer())
    {
        return std::nullopt;
    }
    // Larger than 64 bits reads as unsigned; out of the field's range it is skipped like another type.
    if (r[key].is_number_unsigned() && r[key].get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
    {
        return std::nullopt;
    }
    auto v = r[key].get<std::int64_t>();
    if (v < lo || v > hi)
    {
        return std::nullopt;
    }
    return v;
}

// Coins come as decimal text (the reference server) or as a JSON integer; both keep every digit.
std::optional<std::string> Decimal(const json& r, const char* key)
{
    if (!r.contains(key))
    {
        return std::nullopt;
    }
    const json& v = r[key];
    // Must come before the signed test: is_number_integer is true for unsigned values too, and one
    // above the 64-bit signed maximum would read as negative there.
    if (v.is_number_unsigned())
    {
        return std::to_string(v.get<std::uint64_t>());
    }
    if (v.is_number_integer())
    {
        return v.get<std::int64_t>() < 0 ? std::nullopt
                                         : std::optional(std::to_string(v.get<std::int64_t>()));
    }
    if (!v.is_string())
    {
        return std::nullopt;
    }
    std::string s = v.get<std::string>();
    // Digits only: a sign, a point or an exponent makes the field count as absent.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
    {
        return std::nullopt;
    }
    // Drops leading zeros, "007" to "7" and "000" to "0", because DecimalAtLeast compares lengths
    // first.
    auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : s.substr(first);
}

// a >= b for canonical non-negative decimal texts of any length.
bool DecimalAtLeast(const std::string& a, const std::string& b)
{
    // Without leading zeros the longer text is the larger number, so "100" beats "99" although it
    // sorts lower as text. At equal length, text order is number order.
    return a.size() != b.size() ? a.size() > b.size() : a >= b;
}

// Brings the local total into the form Decimal gives. A text that is not all digits counts as "0",
// so any downloaded total is at least as large.
std::string Canonical(const std::string& s)
{
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
    {
        return "0";
    }
    auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : s.substr(first);
}

constexpr std::int64_t kInt32Max = 2147483647;
constexpr std::int64_t kInt64Max = 9223372036854775807;

} // namespace

std::string PlayerInfoModel::IdAccount()
{
    // An empty stored text counts as not set. The device identifier is used but not written, so
    // the key holds only an account that was chosen.
    std::string chosen = Core::GameDataManager::GetString(kIdAccountKey, "");
    return chosen.empty() ? engine::World::Current().DeviceUniqueIdentifier() : chosen;
}

std::string PlayerInfoModel::SetIdAccount(const std::string& id)
{
    bool ok = !id.empty() && id.size() <= 128;
    for (char c : id)
    {
        ok = ok &&
             (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':');
    }
    if (!ok)
    {
        return "an account id is 1 to 128 letters, digits or - _ . :";
    }
    if (id == IdAccount())
    {
        return {};
    }
    Core::GameDataManager::SetString(kIdAccountKey, id);
    // The secret was the old account's; the new one's comes with its first contact or its secret.
    AccountSecret::Set("");
    // Another account's records are newer than anything of this device: the next sync takes them.
    SetDataVersion(0);
    SetCareerDataVersion(0);
    callbacks().c_IdAccount.Invoke(id);
    return {};
}

void PlayerInfoModel::ContinueWithSecret(const std::string& secret, std::function<void(bool)> done)
{
    if (secret.empty() || secret.size() > 128)
    {
        done(false);
        return;
    }
    AccountSecret::Resolve(secret, [secret, done](const std::string* id) {
        if (!id || !Instance().SetIdAccount(*id).empty())
        {
            done(false);
            return;
        }
        // Set after the id, which clears the old account's secret.
        AccountSecret::Set(secret);
        done(true);
    });
}

void PlayerInfoModel::ApplyMainData(const json& r)
{
    auto version = Int(r, "time_update", 0, kInt64Max);
    if (!version || *version <= DataVersion())
    {
        return;
    }
    SetDataVersion(*version);
    if (r.contains("nickname") && r["nickname"].is_string())
    {
        SetRoleName(r["nickname"].get<std::string>());
    }
    if (auto level = Int(r, "level", INT32_MIN, kInt32Max); level && (DataTestMode || *level > RoleLevel()))
    {
        SetRoleLevel(static_cast<int>(*level));
    }
    if (auto exp = Int(r, "exp", INT32_MIN, kInt32Max); exp && (DataTestMode || *exp > RoleExp()))
    {
        SetRoleExp(*exp);
    }
    if (auto coin = Decimal(r, "coin"))
    {
        SetRoleGold(*coin);
    }
    if (auto diamond = Int(r, "diamond", INT64_MIN, kInt64Max))
    {
        SetRoleDiamond(*diamond);
    }
    if (auto money = Int(r, "money", INT64_MIN, kInt64Max))
    {
        SetRoleCurrency(*money);
    }
    if (r.contains("task") && r["task"].is_string())
    {
        SetTaskData(r["task"].get<std::string>());
    }
}

void PlayerInfoModel::ApplyCareerData(const json& r)
{
    auto version = Int(r, "time_update", 0, kInt64Max);
    // The version is only compared here; the upload that follows a download stamps the new one.
    if (version && *version > CareerDataVersion())
    {
        // Lifetime coins outgrow 64 bits: compared and taken as exact decimal text.
        if (auto income = Decimal(r, "income_total");
            income && (DataTestMode || DecimalAtLeast(*income, Canonical(RoleHistoryGold()))))
        {
            SetRoleHistoryGold(*income);
        }
        if (auto badge = Int(r, "badge", INT32_MIN, kInt32Max);
            badge && (DataTestMode || *badge > RoleAchievement()))
        {
            SetRoleAchievement(static_cast<int>(*badge));
        }
    }
    // Outside the version test, so the rank is refreshed even when the local career is newer.
    // UpdateCareer does not send it back.
    if (auto rank = Int(r, "rank", INT32_MIN, kInt32Max))
    {
        SetRoleRank(static_cast<int>(*rank));
    }
}

void PlayerInfoModel::SyncPlayerData(std::function<void()> callback)
{
    if (!AccountSecret::Has())
    {
        // The first contact makes the account's secret; the chain runs once it is there.
        bool chosen = !Core::GameDataManager::GetString(kIdAccountKey, "").empty();
        AccountSecret::Ensure(IdAccount(), chosen, [callback](const std::string* id) {
            if (!id)
            {
                return;
            }
            auto& model = Instance();
            if (*id != model.IdAccount())
            {
                // A new account made for this device: its progress goes up as it is.
                Core::GameDataManager::SetString(kIdAccountKey, *id);
                model.callbacks().c_IdAccount.Invoke(*id);
            }
            model.SyncPlayerData(callback);
        });
        return;
    }
    HttpManager::HttpGet(
        RequestDomain::Player(), {{"id_account", IdAccount()}, {"task", "1"}}, "",
        [callback](const HttpInfo* info) {
            auto& model = Instance();
            TakeDownload(
                info, true, [&model](const json& r) { model.ApplyMainData(r); },
                [&model, callback] { model.UpdateMain(callback); });
        },
        kTimeOut);
}

void PlayerInfoModel::UpdateMain(std::function<void()> callback)
{
    SetDataVersion(EpochNow());
    HttpManager::HttpPost(
        RequestDomain::PlayerModi(),
        {{"id_account", IdAccount()},
         {"time_update", std::to_string(DataVersion())},
         {"nickname", RoleName()},
         {"level", std::to_string(RoleLevel())},
         {"exp", std::to_string(RoleExp())},
         {"coin", RoleGold()},
         {"diamond", std::to_string(RoleDiamond())},
         {"money", std::to_string(RoleCurrency())},
         {"task", GetTaskData()}},
        "", [callback](const HttpInfo* info) { FinishUpload(info, callback); }, kTimeOut,
        AccountSecret::Headers());
}

void PlayerInfoModel::SyncCareerData(std::function<void()> callback)
{
    HttpManager::HttpGet(
        RequestDomain::Career(), {{"id_account", IdAccount()}}, "",
        [callback](const HttpInfo* info) {
            auto& model = Instance();
            // Same chain as for the main data, but the downloaded answer is not logged.
            TakeDownload(
                info, false, [&model](const json& r) { model.ApplyCareerData(r); },
                [&model, callback] { model.UpdateCareer(callback); });
        },
        kTimeOut);
}

void PlayerInfoModel::UpdateCareer(std::function<void()> callback)
{
    SetCareerDataVersion(EpochNow());
    HttpManager::HttpPost(
        RequestDomain::CareerModi(),
        {{"id_account", IdAccount()},
         {"time_update", std::to_string(CareerDataVersion())},
         {"income_total", Canonical(RoleHistoryGold())},
         {"badge", std::to_string(RoleAchievement())}},
        "", [callback](const HttpInfo* info) { FinishUpload(info, callback); }, kTimeOut,
        AccountSecret::Headers());
}

} // namespace Com::Orvane::Scripts::Module::Player
