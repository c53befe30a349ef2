/*
 * Gets the account's secret from the game server, keeps it in the save and hands it out as a
 * request header. Ensure posts an account id and, when that id is taken and the player did not
 * choose it, posts again without one. Resolve goes the other way, from a secret to its account id.
 * Both read the answer through Envelope. Ensure stores the secret before it calls done with an id,
 * so Headers already carries it there.
 */
#include "game/persistence/AccountSecret.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {
namespace {

constexpr float kTimeOut = 10.0f;
constexpr std::int64_t kCodeAccountTaken = 6;

// Set from the moment Ensure posts until its answer or time-out comes back; Resolve neither reads
// nor sets it.
struct Pending
{
    bool asking = false;
};

// The envelope of an answer, also of one the server sent with an HTTP error status; null when
// nothing readable came.
nlohmann::json Envelope(const HttpInfo* info)
{
    // An error such as "HTTP 409" goes on to the parse, since its body can still hold a code; a
    // time-out (null info) or another transfer error stops here.
    if (!info || (!info->error.empty() && info->error.rfind("HTTP ", 0) != 0))
    {
        return nullptr;
    }
    // The false turns exceptions off: broken text gives a discarded value, which is_object
    // rejects.
    auto body = nlohmann::json::parse(info->text, nullptr, false);
    if (!body.is_object() || !body.contains("code") || !body["code"].is_number_integer())
    {
        return nullptr;
    }
    return body;
}

std::optional<std::pair<std::string, std::string>> MadeAccount(const nlohmann::json& body)
{
    if (body.is_null() || body["code"] != 0 || !body.contains("result") || !body["result"].is_object())
    {
        return std::nullopt;
    }
    const auto& r = body["result"];
    // An empty secret counts as a failure, since Has and Headers read an empty string as no
    // secret.
    if (!r.contains("id_account") || !r["id_account"].is_string() || !r.contains("secret") ||
        !r["secret"].is_string() || r["secret"].get<std::string>().empty())
    {
        return std::nullopt;
    }
    return std::pair{r["id_account"].get<std::string>(), r["secret"].get<std::string>()};
}

void Ask(const HttpFields& fields, std::function<void(const HttpInfo*)> answer)
{
    HttpManager::HttpPost(RequestDomain::Account(), fields, "", std::move(answer), kTimeOut);
}

} // namespace

bool AccountSecret::Has()
{
    return !GameDataManager::GetString(Key, "").empty();
}

std::string AccountSecret::Value()
{
    return GameDataManager::GetString(Key, "");
}

void AccountSecret::Set(const std::string& secret)
{
    GameDataManager::SetString(Key, secret);
}

HttpFields AccountSecret::Headers()
{
    std::string secret = GameDataManager::GetString(Key, "");
    if (secret.empty())
    {
        return {};
    }
    return {{Header, secret}};
}

// Without a host, or while an earlier call is still waiting, this returns without calling done.
// The string done gets lives only for that call, so it must be copied, and after the second
// request it can differ from account.
void AccountSecret::Ensure(const std::string& account, bool chosen,
                           std::function<void(const std::string*)> done)
{
    auto& pending = engine::World::Current().Get<Pending>();
    if (!RequestDomain::HasHost() || pending.asking)
    {
        return;
    }
    pending.asking = true;
    Ask({{"id_account", account}}, [account, chosen, done](const HttpInfo* info) {
        engine::World::Current().Get<Pending>().asking = false;
        auto body = Envelope(info);
        if (auto made = MadeAccount(body))
        {
            Set(made->second);
            done(&made->first);
            return;
        }
        // The null test must come first: indexing a null json value that is not const would turn
        // it into an object.
        if (body.is_null() || body["code"] != kCodeAccountTaken)
        {
            OVDebug::Error("NET: the server gave no account secret" +
                           (body.is_null() ? std::string() : ": " + body.value("msg", std::string())));
            done(nullptr);
            return;
        }
        if (chosen)
        {
            OVDebug::Error("NET: the account " + account +
                           " belongs to another device; continue it with its secret on the settings page");
            done(nullptr);
            return;
        }
        // This device's own id is taken (its save was lost or copied): the server makes a new account.
        engine::World::Current().Get<Pending>().asking = true;
        Ask({}, [done](const HttpInfo* again) {
            engine::World::Current().Get<Pending>().asking = false;
            if (auto made = MadeAccount(Envelope(again)))
            {
                Set(made->second);
                done(&made->first);
                return;
            }
            OVDebug::Error("NET: the server gave no new account");
            done(nullptr);
        });
    });
}

// The secret travels as a header and no fields are given, so nothing is added to the URL. Nothing
// is stored here: a caller that accepts the id must call Set itself.
void AccountSecret::Resolve(const std::string& secret, std::function<void(const std::string*)> done)
{
    if (!RequestDomain::HasHost())
    {
        done(nullptr);
        return;
    }
    HttpManager::HttpGet(RequestDomain::Account(), {}, "",
                         [done](const HttpInfo* info) {
                             auto body = Envelope(info);
                             if (body.is_null() || body["code"] != 0 || !body.contains("result") ||
                                 !body["result"].is_object() || !body["result"].contains("id_account") ||
                                 !body["result"]["id_account"].is_string())
                             {
                                 done(nullptr);
                                 return;
                             }
                             std::string id = body["result"]["id_account"].get<std::string>();
                             done(&id);
                         },
                         kTimeOut, {{Header, secret}});
}

} // namespace Com::Orvane::Core
