/*
 * Fetches mail lists over HTTP, keeps the latest in lastList and turns attachment text into
 * rewards. Search is the shared request: it checks the answer, parses each mail and calls its
 * continuation only on success. A status change or a readable claim answer ends in ResetDataList,
 * which fetches again with the remembered callback. A claim marks the mail done locally first,
 * then grants only what the answer holds, with the mail id saved beforehand. Answers arrive later,
 * so the handlers fetch the model through Instance() and find mails by id instead of holding
 * pointers into lastList.
 */
#include "game/modules/email/EmailModel.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"
#include "game/player/PlayerInfoModel.h"

// Must stand before pcre2.h is included: it maps the generic pcre2_ names to the 8-bit library,
// which matches the bytes of a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <pcre2.h>

namespace Com::Orvane::Scripts::Module::Email {

using Core::HttpInfo;
using Core::HttpManager;
using Core::OVDebug;
using Core::RequestDomain;
using nlohmann::json;
using Player::PlayerInfoModel;

namespace {

constexpr float kTimeOut = 10.0f;
// This answer to a claim grants nothing and is not logged; the list is still refreshed.
constexpr std::int64_t kCodeAlreadyTaken = 8;
// The mail ids whose attachment this save was granted, newest last: a grant is never repeated,
// whatever the server answers later.
constexpr const char* kGrantedKey = "EmailGranted";
constexpr std::size_t kGrantedKept = 500;
// Group 1 is the quoted kind, group 2 the digits of the amount. Only newlines may stand between
// the parts, so a pair with a space after the colon does not match.
constexpr const char* kPairPattern = "\\n*'\\n*(\\w+)\\n*'\\n*:\\n*(\\d+)\\n*";

// Tolerates incomplete entries: a missing field or one of the wrong type becomes an empty string
// or 0, and only an entry that is not an object is dropped. The rewards are worked out from the
// attachment text, not read from a field of their own.
std::optional<EmailInfo> ReadMail(const json& m)
{
    if (!m.is_object())
    {
        return std::nullopt;
    }
    EmailInfo info;
    auto text = [&](const char* key) {
        return m.contains(key) && m[key].is_string() ? m[key].get<std::string>() : "";
    };
    auto number = [&](const char* key) -> int64_t {
        return m.contains(key) && m[key].is_number_integer() ? m[key].get<int64_t>() : 0;
    };
    info.id = number("id");
    info.email_title = text("email_title");
    info.time_send = number("time_send");
    info.email_content = text("email_content");
    info.status = static_cast<int>(number("status"));
    info.attachment = text("attachment");
    info.rewardlist = EmailModel::ResolveRewardlist(info.attachment);
    return info;
}

// Parsing runs without exceptions, so damaged saved text gives an empty list, and entries that are
// not integers are skipped.
std::vector<int64_t> GrantedIds()
{
    std::vector<int64_t> ids;
    auto list = json::parse(Core::GameDataManager::GetString(kGrantedKey, "[]"), nullptr, false);
    if (list.is_array())
    {
        for (const auto& v : list)
        {
            if (v.is_number_integer())
            {
                ids.push_back(v.get<int64_t>());
            }
        }
    }
    return ids;
}

bool WasGranted(int64_t id)
{
    auto ids = GrantedIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void RememberGranted(int64_t id)
{
    auto ids = GrantedIds();
    ids.push_back(id);
    // Trims from the front, where the oldest ids are: with 500 saved, the new one makes 501 and
    // the first is erased.
    if (ids.size() > kGrantedKept)
    {
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
    }
    Core::GameDataManager::SetString(kGrantedKey, json(ids).dump());
}

} // namespace

EmailModel& EmailModel::Instance()
{
    return engine::World::Current().Get<EmailModel>();
}

std::vector<EmailRewardItem> EmailModel::ResolveRewardItems(const std::string& attachment)
{
    std::vector<EmailRewardItem> items;
    int err = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPairPattern), PCRE2_ZERO_TERMINATED,
                                   PCRE2_UCP, &err, &offset, nullptr);
    if (!re)
    {
        return items;
    }
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(re, nullptr);
    PCRE2_SIZE start = 0;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(attachment.data());
    // A result of 3 means the whole match plus both groups. For {'6':500,'5':20} the first match
    // covers offsets 1 to 8 and gives 6 and 500; the search goes on at 8, gives 5 and 20, and ends
    // at 15, where nothing more matches.
    while (start <= attachment.size() &&
           pcre2_match(re, subject, attachment.size(), start, 0, match, nullptr) >= 3)
    {
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match);
        std::string kind = attachment.substr(ov[2], ov[3] - ov[2]);
        std::string amount = attachment.substr(ov[4], ov[5] - ov[4]);
        // An empty match would leave the end where it began, so the start then moves on by one to
        // keep the loop from standing still.
        start = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
        auto type = Reward::ParseRewardType(kind);
        bool numeric = kind.find_first_not_of("0123456789") == std::string::npos;
        // An unknown kind gives 0, which the range check below rejects, so `type` is dereferenced
        // only when it holds a value. The length check comes before std::stoll and keeps it from
        // overflowing: ten digits always fit, and 2147483648 is then refused as one above the int
        // maximum.
        int t = type ? static_cast<int>(*type) : 0;
        // Kinds 1 to 7 only, given by number; an amount beyond int is no amount the game can grant.
        if (!numeric || t < 1 || t > 7 || amount.size() > 10 ||
            std::stoll(amount) > std::numeric_limits<int>::max())
        {
            continue;
        }
        items.push_back({*type, static_cast<int>(std::stoll(amount))});
    }
    pcre2_match_data_free(match);
    pcre2_code_free(re);
    return items;
}

std::vector<Reward::RewardInfo> EmailModel::ResolveRewardlist(const std::string& attachment)
{
    std::vector<Reward::RewardInfo> list;
    for (const auto& item : ResolveRewardItems(attachment))
    {
        // With the picture and text the mail popup shows for it.
        list.push_back(Reward::RewardPageModel::Instance().GetRewardInfo(item.rewardType, item.num));
    }
    return list;
}

// `done` runs only for an answer with code 0 and a result array, even an empty one. Every failed
// answer clears the new-mail flag instead, and without a host nothing happens at all, so callers
// can't count on being called back.
void EmailModel::Search(const char* filter, std::function<void(std::vector<EmailInfo>)> done)
{
    if (!RequestDomain::HasHost())
    {
        return;
    }
    HttpManager::HttpGet(
        RequestDomain::EmailSearch(),
        {{"id_account", PlayerInfoModel::Instance().IdAccount()}, {"filter", filter}}, "",
        [done](const HttpInfo* info) {
            auto& player = PlayerInfoModel::Instance();
            if (!info || !info->error.empty())
            {
                player.SetHasNewEmail(false);
                if (info)
                {
                    OVDebug::Error(info->error);
                }
                return;
            }
            // Without exceptions, invalid text yields a discarded value that is not an object, so
            // it fails the same check as a wrong code.
            json body = json::parse(info->text, nullptr, false);
            if (!body.is_object() || !body.contains("code") || !body["code"].is_number_integer() ||
                body["code"].get<int64_t>() != 0)
            {
                player.SetHasNewEmail(false);
                OVDebug::Log("code: " +
                             (body.is_object() && body.contains("code") ? body["code"].dump() : "none"));
                return;
            }
            if (!body.contains("result") || !body["result"].is_array())
            {
                player.SetHasNewEmail(false);
                OVDebug::Log("result: not array");
                return;
            }
            std::vector<EmailInfo> mails;
            for (const auto& m : body["result"])
            {
                if (auto mail = ReadMail(m))
                {
                    mails.push_back(std::move(*mail));
                }
            }
            done(std::move(mails));
        },
        kTimeOut);
}

// The callback is stored before the request and read when the answer comes, so if two requests
// overlap, both answers go to the later callback. The flag follows the list: one mail that was
// read but not done still keeps it on.
void EmailModel::GetMailDataList(ListCallback callback)
{
    callBack = std::move(callback);
    Search("2", [](std::vector<EmailInfo> mails) {
        auto& model = Instance();
        model.lastList = std::move(mails);
        PlayerInfoModel::Instance().SetHasNewEmail(!model.lastList.empty());
        if (model.callBack)
        {
            model.callBack(model.lastList);
        }
    });
}

void EmailModel::ResetDataList()
{
    // Passes a copy of the stored callback, which is then moved back into place. Before the first
    // GetMailDataList it is empty; the list is still fetched and no one is called.
    GetMailDataList(callBack);
}

// Leaves lastList, the stored callback and, on success, the flag as they are; acting on the mails,
// or on an empty list, is up to `callback`.
void EmailModel::ExecuteIfHasNewEmail(ListCallback callback)
{
    Search("3", [callback](std::vector<EmailInfo> mails) {
        if (callback)
        {
            callback(mails);
        }
    });
}

void EmailModel::SendStatus(int64_t id, int status)
{
    if (!RequestDomain::HasHost())
    {
        return;
    }
    // The account goes along, so the server changes only this player's mail.
    HttpManager::HttpPost(
        RequestDomain::EmailStatus(),
        {{"id_email", std::to_string(id)},
         {"status", std::to_string(status)},
         {"id_account", PlayerInfoModel::Instance().IdAccount()}},
        "",
        [](const HttpInfo* info) {
            if (!info)
            {
                return;
            }
            if (!info->error.empty())
            {
                OVDebug::Error(info->error);
                return;
            }
            json body = json::parse(info->text, nullptr, false);
            // Only code 0 refreshes the list; with any other answer it stays as it was.
            if (body.is_object() && body.contains("code") && body["code"] == 0)
            {
                Instance().ResetDataList();
            }
        },
        kTimeOut, Core::AccountSecret::Headers());
}

// Looks the mail up in lastList, so an id outside the last list fetched is refused. True means the
// claim was sent, not that anything was granted: the rewards come with the answer.
bool EmailModel::TakeRewards(int64_t id)
{
    auto it = std::find_if(lastList.begin(), lastList.end(), [id](const EmailInfo& m) { return m.id == id; });
    if (it == lastList.end() || it->status >= 2 || !RequestDomain::HasHost())
    {
        return false;
    }
    // Done here at once, so a second tap before the server's answer claims nothing more.
    it->status = 2;
    // The server decides: it grants an attachment once, whatever number of devices or repeated
    // requests claim it, and answers what it granted. Only that answer is granted here.
    HttpManager::HttpPost(
        RequestDomain::EmailClaim(),
        {{"id_email", std::to_string(id)}, {"id_account", PlayerInfoModel::Instance().IdAccount()}}, "",
        [id](const HttpInfo* info) {
            // An error text that begins with "HTTP " still has its body parsed, so a refusal
            // carrying a code counts as an answer. Other errors, or no info, leave a null value
            // and take the no-answer path.
            json body = info && (info->error.empty() || info->error.rfind("HTTP ", 0) == 0)
                            ? json::parse(info->text, nullptr, false)
                            : json();
            auto& model = Instance();
            if (!body.is_object() || !body.contains("code") || !body["code"].is_number_integer())
            {
                // No answer: the mail may be claimed again later; the server still grants it once.
                for (auto& m : model.lastList)
                {
                    // The list may have been replaced since the claim went out, so the mail is
                    // searched for again, and only a status still at 2 is put back.
                    if (m.id == id && m.status == 2)
                    {
                        m.status = 1;
                    }
                }
                OVDebug::Error("EMAIL: the claim of mail " + std::to_string(id) + " got no answer");
                return;
            }
            if (body["code"] == 0 && body.contains("result") && body["result"].is_object() &&
                body["result"].contains("attachment") && body["result"]["attachment"].is_string() &&
                !WasGranted(id))
            {
                // Saved before the first reward runs, so a repeated answer for this mail finds the
                // id and grants nothing.
                RememberGranted(id);
                // Built from the attachment in the answer, not from the listed mail, so the
                // amounts granted are the server's.
                for (auto& reward : ResolveRewardlist(body["result"]["attachment"].get<std::string>()))
                {
                    if (reward.rewardFunc)
                    {
                        reward.rewardFunc(reward);
                    }
                }
            }
            else if (body["code"] != kCodeAlreadyTaken)
            {
                OVDebug::Log("EMAIL: the claim of mail " + std::to_string(id) +
                             " was refused: " + body.dump());
            }
            // Runs after a grant and after a refusal alike, so the status set locally gives way to
            // what the server lists.
            model.ResetDataList();
        },
        kTimeOut, Core::AccountSecret::Headers());
    return true;
}

// Builds a JSON snapshot of the flag and the kept list without sending a request, so it shows the
// last answer plus local status changes.
json EmailModel::State() const
{
    json list = json::array();
    for (const auto& m : lastList)
    {
        json rewards = json::array();
        for (const auto& r : m.rewardlist)
        {
            rewards.push_back({{"type", Reward::RewardTypeName(r.rewardType)}, {"num", r.num}});
        }
        list.push_back({{"id", m.id}, {"title", m.email_title}, {"status", m.status}, {"rewards", rewards}});
    }
    return {{"HasNewEmail", PlayerInfoModel::Instance().HasNewEmail()}, {"list", list}};
}

} // namespace Com::Orvane::Scripts::Module::Email
