/*
 * Answers the game's HTTP endpoints from a GameStore: accounts, player and career saves, airway
 * data, the ranking and mail. The constructor runs Routes, which ties each path to a handler; a
 * handler checks its fields with Text, Number, Amount and Account, calls the store and, /time
 * apart, writes a JSON envelope of code, result and msg through Answer. Refused fields and secrets
 * travel as thrown BadInput and NotAllowed, which the guarded wrapper turns into HTTP 400 and 403.
 * Listen serves requests while a second thread rebuilds the ranking; that thread, Listen and Stop
 * share m_stopping, m_stopMutex and m_stopped.
 */
#include "server/GameServer.h"

#include "engine/core/Utf8.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace lapserver {
namespace {

using nlohmann::json;

// Envelope codes besides 0 (success) and 1001 (no such account), which the game knows.
constexpr int kCodeBadInput = 1;
constexpr int kCodeNoSuchMail = 2;
// Goes out with HTTP 403 for an account secret that is missing or wrong, and with 401 for a
// missing or wrong operator token.
constexpr int kCodeNotAllowed = 3;
constexpr int kCodeServerError = 4;
constexpr int kCodeUnknownEndpoint = 5;
constexpr int kCodeAccountTaken = 6;
constexpr int kCodeTooManyAccounts = 7;
constexpr int kCodeAlreadyTaken = 8;
constexpr int kCodeBusy = 9;
constexpr int kCodeNoAccount = 1001;

// The account's secret travels in this header, never in a URL, so no proxy or access log holds it.
constexpr const char* kSecretHeader = "x-account-secret";
// A version may run ahead of this server's clock by this much (the game's clock is the server's,
// give or take the machines' skew); a version further ahead would lock out every later save.
constexpr std::int64_t kVersionSlack = 24 * 3600;
// The message in Account spells this limit out as 128, so the two change together.
constexpr std::size_t kMaxAccount = 128;
constexpr std::size_t kMaxName = 256;
// Bounds the digits as sent, before Amount applies the game's own limit,
// GameStore::kMaxCoinDigits.
constexpr std::size_t kMaxDigits = 4096;
// 65536 bytes; it bounds the "airway" field as well as "task".
constexpr std::size_t kMaxTask = 64 * 1024;
// Also bounds the "attach" field of /emailSend.
constexpr std::size_t kMaxTitle = 512;
constexpr std::size_t kMaxText = 16 * 1024;

// Thrown by the field readers and handlers, and answered as HTTP 400 by guarded. It does not
// derive from std::exception, so code that throws it must run inside guarded, whose own catch
// clause takes it.
struct BadInput
{
    // Sent to the client as it stands, so it names the field and the rule but not the value
    // received.
    std::string msg;
};

// Like BadInput, but answered as HTTP 403: the request is well formed and its secret does not
// permit it.
struct NotAllowed
{
    std::string msg;
};

// Writes the envelope and leaves the HTTP status to the caller. A null result and an empty msg are
// left out of the body, while an empty array or object is not null and is sent: a ranking without
// entries gives {"code":0,"result":[]}.
void Answer(HttpResponse& res, int code, const json& result = nullptr, const std::string& msg = "")
{
    json body = {{"code", code}};
    if (!result.is_null())
    {
        body["result"] = result;
    }
    if (!msg.empty())
    {
        body["msg"] = msg;
    }
    // With the replace handler, bytes that are not UTF-8 become replacement characters; the
    // default handler would throw. That matters because Answer also runs inside guarded's catch
    // clauses and in the refusal handler, where nothing here would catch it, and the refusal text
    // can contain the path a client sent.
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// Well-formed UTF-8 without NUL: PostgreSQL refuses both, and the game could not show them.
bool IsUtf8(const std::string& s)
{
    return s.find('\0') == std::string::npos && engine::IsValidUtf8(s);
}

// Reads a required field. A field that is present but empty passes, so callers that need content
// check for it themselves, as Account and Number do. The limit counts bytes, not characters.
std::string Text(const HttpRequest& req, const char* name, std::size_t maxBytes)
{
    if (!req.has_param(name))
    {
        throw BadInput{std::string("missing field \"") + name + "\""};
    }
    std::string v = req.get_param_value(name);
    // Checked before the UTF-8 test, so that test only walks text of bounded length.
    if (v.size() > maxBytes)
    {
        throw BadInput{std::string("field \"") + name + "\" is longer than " + std::to_string(maxBytes) +
                       " bytes"};
    }
    if (!IsUtf8(v))
    {
        throw BadInput{std::string("field \"") + name + "\" is not UTF-8 text"};
    }
    return v;
}

// Never returns an empty string, which lets /emailSend use "" to mean every account.
std::string Account(const HttpRequest& req)
{
    std::string id = Text(req, "id_account", kMaxAccount);
    bool ok = !id.empty();
    for (char c : id)
    {
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold for bytes above 127.
        ok = ok &&
             (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':');
    }
    if (!ok)
    {
        throw BadInput{"\"id_account\" must be 1 to 128 letters, digits or - _ . :"};
    }
    return id;
}

// Reads a whole number in lo to hi, both included. The cap of 20 bytes fits the longest 64-bit
// value, "-9223372036854775808".
std::int64_t Number(const HttpRequest& req, const char* name, std::int64_t lo, std::int64_t hi)
{
    std::string v = Text(req, name, 20);
    std::size_t used = 0;
    std::int64_t n = 0;
    try
    {
        // stoll stops at the first character that is not a digit and reports how many it read:
        // "12abc" gives 12 with used at 2, which differs from the length 5 and is refused below.
        n = std::stoll(v, &used);
    }
    catch (const std::exception&)
    {
        // Text without a number and values beyond 64 bits both end here; zero characters used then
        // fails the length comparison below.
        used = 0;
    }
    // An empty value needs its own test, since its length equals the zero in used. The first
    // character is tested because stoll would also accept leading spaces and a plus sign, as in "
    // 5" or "+5".
    if (v.empty() || used != v.size() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-') ||
        n < lo || n > hi)
    {
        throw BadInput{std::string("field \"") + name + "\" must be a whole number from " +
                       std::to_string(lo) + " to " + std::to_string(hi)};
    }
    return n;
}

// Reads an amount as decimal text, because coins outgrow 64 bits; it is never turned into a
// machine integer here. Callers get the form CanonicalDecimal returns, not the text as sent.
std::string Amount(const HttpRequest& req, const char* name)
{
    auto v = CanonicalDecimal(Text(req, name, kMaxDigits), kMaxDigits);
    if (!v)
    {
        throw BadInput{std::string("field \"") + name +
                       "\" must be a non-negative whole number in decimal digits"};
    }
    // The game's limit is measured on the canonical form, so it can only be tested after the
    // conversion.
    if (v->size() > GameStore::kMaxCoinDigits)
    {
        throw BadInput{std::string("field \"") + name + "\" has more than " +
                       std::to_string(GameStore::kMaxCoinDigits) + " digits, more than the game can earn"};
    }
    return *v;
}

// The account's secret from its header; writes are refused without one.
std::string Secret(const HttpRequest& req)
{
    // GET /account uses this too, to find the account a secret belongs to. Whether the secret is
    // the right one is for the store to decide; only its presence and length are checked here.
    std::string secret = req.get_header_value(kSecretHeader);
    if (secret.empty() || secret.size() > 128)
    {
        throw NotAllowed{"writing to an account needs its secret in the header X-Account-Secret"};
    }
    return secret;
}

// Upper bound for level, exp and badge, although they are read as 64-bit numbers.
constexpr std::int64_t kInt32Max = 2147483647;
// As an upper bound this can never be exceeded by n in Number; larger input is refused because
// stoll throws.
constexpr std::int64_t kInt64Max = 9223372036854775807;

// The keys are the names the client reads and differ from the struct's: title goes out as
// "email_title" and content as "email_content".
json MailJson(const Mail& m)
{
    return {{"id", m.id},
            {"email_title", m.title},
            {"time_send", m.time_send},
            {"email_content", m.content},
            {"status", m.status},
            {"attachment", m.attachment}};
}

// Compares without stopping at the first difference, so the time taken tells nothing of the token.
bool SameSecret(const std::string& a, const std::string& b)
{
    // Unequal lengths set the result from the start. Comparing "ab" with "abc" finds no differing
    // byte in the loop, and only this 1 makes the answer false.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        // Differences are gathered with OR, so a later equal byte cannot clear an earlier one.
        // Past the end of b a zero stands in, which keeps the index in range.
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    }
    return diff == 0;
}

// Shared by the three save endpoints. An older version still answers code 0, with "stored" false,
// so a client must read that flag to learn whether its data was kept. A wrong secret is thrown, so
// this has to be called inside a guarded handler.
void AnswerWrite(HttpResponse& res, WriteResult result)
{
    switch (result)
    {
    case WriteResult::Stored:
        Answer(res, 0, {{"stored", true}});
        break;
    case WriteResult::Older:
        // The server's copy is newer (another device or process saved later): it stays.
        Answer(res, 0, {{"stored", false}}, "the server holds a newer version; it was kept");
        break;
    case WriteResult::NoAccount:
        Answer(res, kCodeNoAccount, nullptr, "no such account");
        break;
    case WriteResult::NotAllowed:
        throw NotAllowed{"the account's secret is wrong"};
    }
}

// The machine's wall clock in whole seconds. It is the last choice in Now and the base of the
// upper bound for save versions.
std::int64_t SystemNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// m_http takes its limits from m_options, not from the parameter, which has been moved from by
// then. Members are initialised in declaration order, so m_options must be declared before m_http.
// The handlers Routes registers capture this, so the object must stay at its address.
GameServer::GameServer(GameStore& store, ServerOptions options)
    : m_store(store), m_options(std::move(options)), m_http(m_options.limits)
{
    Routes();
}

// Stop does not join the ranking thread; Listen does. Listen must therefore have returned before
// the object is destroyed, as that thread uses its members.
GameServer::~GameServer()
{
    Stop();
}

// Epoch seconds from the first source available: the clock given in the options, then the
// database's clock, which server processes on one database share, then this machine's.
std::int64_t GameServer::Now()
{
    if (m_options.clock)
    {
        return m_options.clock();
    }
    if (auto db = m_store.DatabaseNow())
    {
        return *db;
    }
    return SystemNow();
}

int GameServer::Bind(const std::string& host, int port)
{
    return m_http.Bind(host, port);
}

// Blocks until the HTTP server's Run returns, and gives back its result. The ranking thread lives
// exactly as long as this call.
bool GameServer::Listen()
{
    {
        std::lock_guard lock(m_stopMutex);
        // Cleared before the thread starts: a flag left true by an earlier run would end the
        // ranking loop at once.
        m_stopping = false;
    }
    std::thread ranks([this] { RefreshRanksLoop(); });
    bool ok = m_http.Run();
    {
        std::lock_guard lock(m_stopMutex);
        // Run may return without Stop having been called, for instance when it fails. Without
        // setting the flag here as well, the join below would never end.
        m_stopping = true;
    }
    m_stopped.notify_all();
    ranks.join();
    return ok;
}

// Asks both the ranking thread and the HTTP server to end; the thread is joined in Listen.
void GameServer::Stop()
{
    {
        std::lock_guard lock(m_stopMutex);
        // Changed under the mutex because the waiting thread tests it under the same mutex.
        // Otherwise the change could fall between its test and its sleep, and the notification
        // would be missed until the wait times out.
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_http.Stop();
}

// The ranking places are rebuilt in the background: a career read then costs one index step
// whatever the number of accounts.
void GameServer::RefreshRanksLoop()
{
    // At least one second: a period of 0 would make the wait below return at once and the loop
    // spin.
    std::int64_t period = std::max<std::int64_t>(1, m_options.rankRefreshSeconds);
    std::unique_lock lock(m_stopMutex);
    while (!m_stopping)
    {
        // Released during the rebuild, so Stop and Listen can set the flag without waiting for the
        // database.
        lock.unlock();
        try
        {
            // Called on every wake, not once per period; the period is handed over with the time.
            // A failure is logged and tried again on the next wake, since an exception leaving the
            // thread would end the process.
            m_store.RefreshRanks(Now(), period);
        }
        catch (const std::exception& e)
        {
            std::cerr << "lapmerge-server: rebuilding the ranking failed: " << e.what() << "\n";
        }
        lock.lock();
        // Wakes after the period or 5 seconds, whichever is shorter: a period of 60 wakes every 5
        // seconds, a period of 2 every 2. Setting m_stopping and notifying ends the wait early.
        m_stopped.wait_for(lock, std::chrono::seconds(std::min<std::int64_t>(period, 5)),
                           [this] { return m_stopping; });
    }
}

// Spends one token from the peer's bucket, or answers false if less than one is left. With
// accountsPerHour at 10, a new address starts with 10 tokens and gains one every 360 seconds.
bool GameServer::TakeAccountToken(const std::string& peer)
{
    // A steady clock, so setting the system time neither refills nor drains the buckets.
    auto now = std::chrono::steady_clock::now();
    // Never below 1, because a bucket that cannot hold a whole token could never pay for an
    // account.
    double capacity = std::max(1.0, m_options.accountsPerHour);
    std::lock_guard lock(m_bucketsMutex);
    // The sweep walks the whole map while holding the lock, so it is kept for when the map has
    // grown large.
    if (m_buckets.size() > 100000)
    {
        // Forget the addresses whose buckets have filled up again.
        for (auto it = m_buckets.begin(); it != m_buckets.end();)
        {
            double age = std::chrono::duration<double>(now - it->second.at).count();
            it = it->second.tokens + age * capacity / 3600 >= capacity ? m_buckets.erase(it) : std::next(it);
        }
    }
    // An address already known keeps its bucket; a new one gets a full bucket with an age of zero,
    // so the refill below adds nothing to it.
    auto [it, fresh] = m_buckets.try_emplace(peer, Bucket{capacity, now});
    Bucket& b = it->second;
    double age = std::chrono::duration<double>(now - b.at).count();
    // The refill is worked out from the time passed since the last call, so no timer is needed.
    // The cap keeps a long idle time from saving up more than a full bucket.
    b.tokens = std::min(capacity, b.tokens + age * m_options.accountsPerHour / 3600);
    // Moved forward even when the call is refused: the time up to now has just been credited and
    // must not be counted again.
    b.at = now;
    if (b.tokens < 1)
    {
        return false;
    }
    b.tokens -= 1;
    return true;
}

// Registers the endpoints and the refusal handler. A handler added here should be wrapped in
// guarded, because the field readers report bad input by throwing.
void GameServer::Routes()
{
    // Wraps a handler: bad input and storage failures become envelopes, never a dropped connection.
    auto guarded = [](auto handler) {
        return [handler](const HttpRequest& req, HttpResponse& res) {
            try
            {
                handler(req, res);
            }
            catch (const BadInput& bad)
            {
                res.status = 400;
                Answer(res, kCodeBadInput, nullptr, bad.msg);
            }
            catch (const NotAllowed& no)
            {
                res.status = 403;
                Answer(res, kCodeNotAllowed, nullptr, no.msg);
            }
            catch (const std::exception& e)
            {
                // The path only: a query string could hold anything a client put there.
                std::cerr << "lapmerge-server: " << req.method << " " << req.path << " failed: " << e.what()
                          << "\n";
                // The client gets a fixed text; the exception's own words go to the log only.
                res.status = 500;
                Answer(res, kCodeServerError, nullptr,
                       "the server could not complete the request; try again later");
            }
        };
    };
    auto admin = [this](const HttpRequest& req) {
        const std::string prefix = "Bearer ";
        std::string given = req.get_header_value("authorization");
        // An empty configured token refuses everyone. Without that test a header of just "Bearer "
        // would leave an empty string that compares equal to it.
        if (m_options.adminToken.empty() || given.rfind(prefix, 0) != 0 ||
            !SameSecret(given.substr(prefix.size()), m_options.adminToken))
        {
            return false;
        }
        return true;
    };
    auto get = [this](const char* path, HttpHandler h) { m_http.Route("GET", path, std::move(h)); };
    auto post = [this](const char* path, HttpHandler h) { m_http.Route("POST", path, std::move(h)); };

    get("/time", guarded([this](const HttpRequest&, HttpResponse& res) {
            // The bare number as plain text, not an envelope; a failure is still answered as JSON
            // by guarded.
            res.set_content(std::to_string(Now()), "text/plain");
        }));

    // The first contact: the server makes the account's secret and hands it over once.
    post("/account", guarded([this](const HttpRequest& req, HttpResponse& res) {
             // Checked before a token is taken, so a malformed id costs the address nothing.
             // Without the field an empty id goes to the store, and the answer tells the client
             // which id the account has.
             std::string wanted = req.has_param("id_account") ? Account(req) : "";
             // The token is spent before the store is asked, so a request for an id that turns out
             // to be taken uses one up too.
             if (!TakeAccountToken(req.peer))
             {
                 res.status = 429;
                 Answer(res, kCodeTooManyAccounts, nullptr,
                        "too many new accounts from this address; try again later");
                 return;
             }
             NewAccount made = m_store.CreateAccount(wanted, Now());
             if (!made.created)
             {
                 res.status = 409;
                 Answer(res, kCodeAccountTaken, nullptr,
                        "the account id is taken; continue it with its secret, or ask for a new account");
                 return;
             }
             Answer(res, 0, {{"id_account", made.id_account}, {"secret", made.secret}});
         }));

    // Continuing on another device: the secret names its account.
    get("/account", guarded([this](const HttpRequest& req, HttpResponse& res) {
            auto account = m_store.AccountOfSecret(Secret(req));
            if (!account)
            {
                throw NotAllowed{"no account has this secret"};
            }
            Answer(res, 0, {{"id_account", *account}});
        }));

    get("/player", guarded([this](const HttpRequest& req, HttpResponse& res) {
            auto data = m_store.GetMain(Account(req));
            if (!data)
            {
                Answer(res, kCodeNoAccount, nullptr, "no such account");
                return;
            }
            // "coin" is decimal text: the game's coins outgrow 64 bits.
            Answer(res, 0,
                   {{"time_update", data->time_update},
                    {"nickname", data->nickname},
                    {"level", data->level},
                    {"exp", data->exp},
                    {"coin", data->coin},
                    {"diamond", data->diamond},
                    {"money", data->money},
                    {"task", data->task}});
        }));

    // Every field is required, so a partial request cannot overwrite a save with default values.
    // The secret is read last: a bad field is answered with 400 before a missing secret is
    // answered with 403.
    post("/playerModi", guarded([this](const HttpRequest& req, HttpResponse& res) {
             std::string account = Account(req);
             MainData d;
             // The bound is this machine's time plus 86400 seconds. A version that is too old is
             // not refused here; the store compares it and reports Older.
             d.time_update = Number(req, "time_update", 0, SystemNow() + kVersionSlack);
             d.nickname = Text(req, "nickname", kMaxName);
             d.level = Number(req, "level", 0, kInt32Max);
             d.exp = Number(req, "exp", 0, kInt32Max);
             d.coin = Amount(req, "coin");
             d.diamond = Number(req, "diamond", 0, GameStore::kMaxDiamonds);
             d.money = Number(req, "money", 0, kInt64Max);
             d.task = Text(req, "task", kMaxTask);
             AnswerWrite(res, m_store.PutMain(account, Secret(req), d));
         }));

    get("/career", guarded([this](const HttpRequest& req, HttpResponse& res) {
            auto data = m_store.GetCareer(Account(req));
            if (!data)
            {
                Answer(res, kCodeNoAccount, nullptr, "no such account");
                return;
            }
            Answer(res, 0,
                   {{"time_update", data->time_update},
                    {"income_total", data->income_total},
                    {"badge", data->badge},
                    {"rank", data->rank}});
        }));

    // Takes no "rank", although /career returns one: places come from the ranking rebuild, not
    // from the client.
    post("/careerModi", guarded([this](const HttpRequest& req, HttpResponse& res) {
             std::string account = Account(req);
             CareerData d;
             d.time_update = Number(req, "time_update", 0, SystemNow() + kVersionSlack);
             d.income_total = Amount(req, "income_total");
             d.badge = Number(req, "badge", 0, kInt32Max);
             AnswerWrite(res, m_store.PutCareer(account, Secret(req), d));
         }));

    get("/airway", guarded([this](const HttpRequest& req, HttpResponse& res) {
            auto airway = m_store.GetAirway(Account(req));
            if (!airway)
            {
                Answer(res, kCodeNoAccount, nullptr, "no such account");
                return;
            }
            Answer(res, 0, {{"airway", *airway}});
        }));

    post("/airwayModi", guarded([this](const HttpRequest& req, HttpResponse& res) {
             std::string account = Account(req);
             // No version is sent with this field. C++ leaves the order of the arguments open, so
             // if both the secret and the field are missing, either error may be the one answered.
             AnswerWrite(res, m_store.PutAirway(account, Secret(req), Text(req, "airway", kMaxTask)));
         }));

    // Places only: the account ids stay private.
    get("/rankList", guarded([this](const HttpRequest& req, HttpResponse& res) {
            // 50 entries unless asked otherwise; 0 or 101 is refused, not clamped.
            std::int64_t limit = req.has_param("limit") ? Number(req, "limit", 1, 100) : 50;
            json list = json::array();
            for (const auto& e : m_store.RankList(limit))
            {
                list.push_back(
                    {{"rank", e.rank}, {"nickname", e.nickname}, {"income_total", e.income_total}});
            }
            Answer(res, 0, list);
        }));

    get("/emailSearch", guarded([this](const HttpRequest& req, HttpResponse& res) {
            std::string account = Account(req);
            MailFilter filter = MailFilter::All;
            if (req.has_param("filter"))
            {
                // The range lets 1 through, and the last branch below then refuses it.
                std::int64_t f = Number(req, "filter", 0, 3);
                if (f == 2)
                {
                    filter = MailFilter::NotDone;
                }
                else if (f == 3)
                {
                    filter = MailFilter::NotRead;
                }
                else if (f != 0)
                {
                    throw BadInput{"\"filter\" must be 0 (all), 2 or 3 (not done)"};
                }
            }
            json list = json::array();
            for (const auto& m : m_store.SearchMail(account, filter))
            {
                list.push_back(MailJson(m));
            }
            Answer(res, 0, list);
        }));

    // Only the mail of the account sent along changes, and only with that account's secret.
    post("/emailStatus", guarded([this](const HttpRequest& req, HttpResponse& res) {
             std::string account = Account(req);
             std::int64_t id = Number(req, "id_email", 1, kInt64Max);
             std::int64_t status = Number(req, "status", 0, 2);
             // The failure cases return or throw, so the success answer after the switch is
             // reached through Changed.
             switch (m_store.SetMailStatus(account, Secret(req), id, status))
             {
             case StatusResult::NoSuchMail:
                 Answer(res, kCodeNoSuchMail, nullptr, "no such mail for this account");
                 return;
             case StatusResult::NotAllowed:
                 throw NotAllowed{"the account's secret is wrong"};
             case StatusResult::NeedsClaim:
                 throw BadInput{"a mail with an attachment is done by claiming it (/emailClaim)"};
             case StatusResult::Changed:
                 break;
             }
             Answer(res, 0, json::object());
         }));

    // Taking an attachment: the server decides, once, and answers what was granted.
    post("/emailClaim", guarded([this](const HttpRequest& req, HttpResponse& res) {
             std::string account = Account(req);
             std::int64_t id = Number(req, "id_email", 1, kInt64Max);
             ClaimResult claim = m_store.ClaimMail(account, Secret(req), id);
             switch (claim.outcome)
             {
             case ClaimResult::Granted:
                 Answer(res, 0, {{"id", claim.id}, {"attachment", claim.attachment}});
                 return;
             case ClaimResult::AlreadyTaken:
                 // Carries the id but no attachment, so a client repeating a claim can tell it
                 // from a fresh grant.
                 Answer(res, kCodeAlreadyTaken, {{"id", claim.id}}, "already taken");
                 return;
             case ClaimResult::NoSuchMail:
                 Answer(res, kCodeNoSuchMail, nullptr, "no such mail for this account");
                 return;
             case ClaimResult::NotAllowed:
                 throw NotAllowed{"the account's secret is wrong"};
             }
         }));

    post("/emailSend", guarded([this, admin](const HttpRequest& req, HttpResponse& res) {
             // Tested before any field is read, so a caller without the token learns nothing about
             // its input.
             if (!admin(req))
             {
                 res.status = 401;
                 Answer(res, kCodeNotAllowed, nullptr, "sending mail needs the operator token");
                 return;
             }
             // Only the exact value "1" addresses everyone; with "true", for example, the request
             // still needs an "id_account".
             bool all = req.has_param("all") && req.get_param_value("all") == "1";
             std::string to = all ? "" : Account(req);
             // Both together are ambiguous, so the request is refused before any mail is written.
             if (all && req.has_param("id_account"))
             {
                 throw BadInput{"give either \"id_account\" or \"all\"=1, not both"};
             }
             std::string title = Text(req, "title", kMaxTitle);
             std::string text = Text(req, "text", kMaxText);
             std::string attach = req.has_param("attach") ? Text(req, "attach", kMaxTitle) : "";
             // The check applies to a single recipient only; the empty id used for everyone names
             // no account.
             if (!all && !m_store.HasAccount(to))
             {
                 Answer(res, kCodeNoAccount, nullptr, "no such account");
                 return;
             }
             std::int64_t id = m_store.SendMail(to, title, text, attach, Now());
             std::cerr << "lapmerge-server: mail " << id << " sent to " << (all ? "every account" : to)
                       << "\n";
             Answer(res, 0, {{"id", id}});
         }));

    get("/accounts", guarded([this, admin](const HttpRequest& req, HttpResponse& res) {
            if (!admin(req))
            {
                res.status = 401;
                Answer(res, kCodeNotAllowed, nullptr, "listing accounts needs the operator token");
                return;
            }
            json list = json::array();
            // Lists all accounts without a limit and, unlike /rankList, with their ids, hence the
            // operator token.
            for (const auto& a : m_store.Accounts())
            {
                list.push_back({{"id_account", a.id_account},
                                {"nickname", a.nickname},
                                {"level", a.level},
                                {"coin", a.coin},
                                {"income_total", a.income_total},
                                {"rank", a.rank}});
            }
            Answer(res, 0, list);
        }));

    // Answers requests the HTTP layer turns away before a handler runs, so guarded is not
    // involved. The limits are copied into the lambda, which therefore does not need this.
    m_http.OnRefusal([limits = m_options.limits](HttpRefusal why, const HttpRequest& req, HttpResponse& res) {
        switch (why)
        {
        case HttpRefusal::NoRoute:
            Answer(res, kCodeUnknownEndpoint, nullptr, "no endpoint " + req.path);
            break;
        case HttpRefusal::TooLarge:
            Answer(res, kCodeBadInput, nullptr,
                   "the request is larger than " + std::to_string(limits.maxBody) + " bytes");
            break;
        case HttpRefusal::Malformed:
            // Reads the status instead of setting it, so the HTTP layer must have filled it in
            // before calling.
            Answer(res, kCodeBadInput, nullptr, "bad request (HTTP " + std::to_string(res.status) + ")");
            break;
        case HttpRefusal::Busy:
            Answer(res, kCodeBusy, nullptr, "the server has too many connections; try again shortly");
            break;
        }
    });
}

} // namespace lapserver
