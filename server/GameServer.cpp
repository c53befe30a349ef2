/*
 * Serves a game's saved player data, rankings and mail over HTTP, turning requests into GameStore
 * calls and the results into JSON envelopes. The constructor configures cpp-httplib and registers
 * the routes; then Bind must succeed before Listen serves. A typical handler reads its fields
 * through Account, Text, Number or Amount, calls the store, and finishes with Answer. Those
 * readers throw BadInput, which the wrapper made in Routes turns into a 400 answer. Handlers run
 * at the same time on pool threads and keep their working data in locals, so the store is where
 * their changes meet.
 */
#include "server/GameServer.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

namespace lapserver {
namespace {

using nlohmann::json;

// Envelope codes besides 0 (success) and 1001 (no such account), which the game knows.
constexpr int kCodeBadInput = 1;
constexpr int kCodeNoSuchMail = 2;
constexpr int kCodeNotAllowed = 3;
constexpr int kCodeServerError = 4;
constexpr int kCodeUnknownEndpoint = 5;
constexpr int kCodeNoAccount = 1001;

// Limits the whole request body, while the limits below apply to single decoded fields.
// Percent-encoding can triple a field: a 65536-byte task may take 196608 bytes on the wire, still
// under the 262144 allowed here.
constexpr std::size_t kMaxBody = 256 * 1024;
// The kernel caps it further at net.core.somaxconn.
constexpr int kListenBacklog = 1024;
constexpr std::size_t kMaxAccount = 128;
constexpr std::size_t kMaxName = 256;
constexpr std::size_t kMaxDigits = 4096;
constexpr std::size_t kMaxTask = 64 * 1024;
constexpr std::size_t kMaxTitle = 512;
constexpr std::size_t kMaxText = 16 * 1024;

// Does not derive from std::exception, so a handler that may throw it has to be wrapped by guarded
// in Routes, which catches it by its own type. The text in msg is sent to the client.
struct BadInput
{
    std::string msg;
};

// Leaves the HTTP status alone: callers set 400, 401 or 500 themselves, while game-level outcomes
// such as an unknown account keep the normal status and differ only in "code".
void Answer(httplib::Response& res, int code, const json& result = nullptr, const std::string& msg = "")
{
    json body = {{"code", code}};
    // Only null drops the "result" key. An empty array or object is not null, so an empty list
    // still reaches the client as [] and a successful write as {}.
    if (!result.is_null())
    {
        body["result"] = result;
    }
    if (!msg.empty())
    {
        body["msg"] = msg;
    }
    // The replace handler swaps invalid UTF-8 for U+FFFD. With the default strict handler dump()
    // would throw, for instance on a request path echoed in an error message.
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// Walks the text one character at a time: the lead byte tells how many continuation bytes must
// follow. A zero byte is refused too, although it is valid UTF-8.
bool IsUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size())
    {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0)
        {
            return false;
        }
        std::size_t extra = 0;
        if (c >= 0x80)
        {
            // C0 and C1 are left out because they could only start an overlong form of an ASCII
            // character.
            if (c >= 0xC2 && c <= 0xDF)
            {
                extra = 1;
            }
            else if (c >= 0xE0 && c <= 0xEF)
            {
                extra = 2;
            }
            else if (c >= 0xF0 && c <= 0xF4)
            {
                extra = 3;
            }
            else
            {
                return false;
            }
        }
        // Catches a sequence cut off by the end of the text before the loop below reads past it. A
        // lone C3 at index 0 of a 1-byte string gives 0 + 1 >= 1 and is refused.
        if (i + extra >= s.size() && extra > 0)
        {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k)
        {
            // A continuation byte has the top bits 10: A9 >> 6 is 2 and passes, while 41 >> 6 is 1
            // and fails.
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2)
            {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// The other field readers all go through here, so a missing, overlong or badly encoded field is
// refused before it is parsed. An empty value is accepted; callers that need content check for it.
std::string Text(const httplib::Request& req, const char* name, std::size_t maxBytes)
{
    if (!req.has_param(name))
    {
        throw BadInput{std::string("missing field \"") + name + "\""};
    }
    std::string v = req.get_param_value(name);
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

std::string Account(const httplib::Request& req)
{
    std::string id = Text(req, "id_account", kMaxAccount);
    // An empty id must never pass: the store keeps mail for everyone under an empty recipient, so
    // the empty string cannot double as an account.
    bool ok = !id.empty();
    for (char c : id)
    {
        ok = ok &&
             (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':');
    }
    if (!ok)
    {
        // The 128 in this text repeats kMaxAccount and has to change with it.
        throw BadInput{"\"id_account\" must be 1 to 128 letters, digits or - _ . :"};
    }
    return id;
}

// Accepts a plain decimal integer within lo to hi, both included.
std::int64_t Number(const httplib::Request& req, const char* name, std::int64_t lo, std::int64_t hi)
{
    // 20 bytes fit the longest 64-bit value, -9223372036854775808.
    std::string v = Text(req, name, 20);
    std::size_t used = 0;
    std::int64_t n = 0;
    try
    {
        n = std::stoll(v, &used);
    }
    catch (const std::exception&)
    {
        // A value that does not parse or overflows 64 bits ends up with used = 0, which cannot
        // equal the length of a non-empty text, so the check below refuses it.
        used = 0;
    }
    // stoll stops at the first foreign character, so "12a" gives used = 2 against a length of 3.
    // It also skips leading spaces and takes a plus sign, hence the test of the first character.
    // The empty check comes first because v[0] is read later.
    if (v.empty() || used != v.size() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-') ||
        n < lo || n > hi)
    {
        throw BadInput{std::string("field \"") + name + "\" must be a whole number from " +
                       std::to_string(lo) + " to " + std::to_string(hi)};
    }
    return n;
}

std::string Amount(const httplib::Request& req, const char* name)
{
    // Leading zeros are stripped, so "007" becomes "7" and "000" becomes "0". The store ranks
    // incomes by length and then by digits, which only works on this form: "99" sorts below "100"
    // because 2 digits are fewer than 3.
    auto v = CanonicalDecimal(Text(req, name, kMaxDigits), kMaxDigits);
    if (!v)
    {
        throw BadInput{std::string("field \"") + name +
                       "\" must be a non-negative whole number in decimal digits"};
    }
    return *v;
}

constexpr std::int64_t kInt32Max = 2147483647;
constexpr std::int64_t kInt64Max = 9223372036854775807;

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
    // A length mismatch sets diff at once and OR never clears it, so a matching prefix alone is
    // not enough. The loop still runs over all of a, using 0 where b has ended.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    }
    return diff == 0;
}

} // namespace

GameServer::GameServer(GameStore& store, ServerOptions options)
    : m_store(store), m_options(std::move(options))
{
    // Reads m_options because the options parameter has already been moved from. Zero is raised to
    // one, since a pool without workers would answer nothing.
    std::size_t threads = m_options.threads == 0 ? 1 : m_options.threads;
    // Each keep-alive connection holds a worker while it is open, so many players need many workers.
    m_http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // A larger body is refused with status 413, which the error handler in Routes turns into an
    // envelope.
    m_http.set_payload_max_length(kMaxBody);
    m_http.set_keep_alive_max_count(1000);
    // Answers go out in more than one write; without this, delayed acknowledgements stall each by 40 ms.
    m_http.set_tcp_nodelay(true);
    // The last socket handed here is the one that was bound; Bind() widens its backlog.
    m_http.set_socket_options([this](socket_t sock) {
        // Setting a callback replaces the library's own, so its default options are applied here
        // by hand.
        httplib::default_socket_options(sock);
        m_listenSocket = sock;
    });
    m_http.set_read_timeout(10, 0);
    m_http.set_write_timeout(10, 0);
    Routes();
}

// Gives epoch seconds, from the replaceable clock if one is set. The answer to "/time" and the
// times passed to the store both come from here.
std::int64_t GameServer::Now() const
{
    if (m_options.clock)
    {
        return m_options.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int GameServer::Bind(const std::string& host, int port)
{
    // Cleared first so that a failed attempt cannot leave an earlier socket to be listened on
    // below.
    m_listenSocket = INVALID_SOCKET;
    int bound = port == 0 ? m_http.bind_to_any_port(host) : (m_http.bind_to_port(host, port) ? port : -1);
    // cpp-httplib listens with a backlog of 5: players connecting together overflow it and wait out
    // the kernel's SYN retries (1 s, then 3 s, 7 s). Listening again on the socket only widens it.
    if (bound > 0 && m_listenSocket != INVALID_SOCKET)
    {
        ::listen(m_listenSocket, kListenBacklog);
    }
    return bound;
}

// Blocks the calling thread while serving, so Stop has to be called from another one.
bool GameServer::Listen()
{
    return m_http.listen_after_bind();
}

void GameServer::Stop()
{
    m_http.stop();
}

void GameServer::Routes()
{
    // Wraps a handler: bad input and storage failures become envelopes, never a dropped connection.
    auto guarded = [](auto handler) {
        // The handler is copied into the returned lambda because the route keeps using it long
        // after guarded has returned.
        return [handler](const httplib::Request& req, httplib::Response& res) {
            try
            {
                handler(req, res);
            }
            catch (const BadInput& bad)
            {
                res.status = 400;
                Answer(res, kCodeBadInput, nullptr, bad.msg);
            }
            catch (const std::exception& e)
            {
                // The exception text goes to the log only; the client gets a general message
                // without storage details.
                std::cerr << "lapmerge-server: " << req.method << " " << req.path << " failed: " << e.what()
                          << "\n";
                res.status = 500;
                Answer(res, kCodeServerError, nullptr,
                       "the server could not complete the request; try again later");
            }
        };
    };
    auto admin = [this](const httplib::Request& req) {
        const std::string prefix = "Bearer ";
        std::string given = req.get_header_value("Authorization");
        // rfind with position 0 tests only the start of the header. The empty-token check is
        // essential: "Bearer " followed by nothing would otherwise equal an empty token and open
        // the operator endpoints.
        if (m_options.adminToken.empty() || given.rfind(prefix, 0) != 0 ||
            !SameSecret(given.substr(prefix.size()), m_options.adminToken))
        {
            return false;
        }
        return true;
    };

    m_http.Get("/time", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::to_string(Now()), "text/plain");
    });

    m_http.Get("/player", guarded([this](const httplib::Request& req, httplib::Response& res) {
                   // Also empty for an account whose row exists but has no main data, such as one
                   // that has only posted to "/careerModi".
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

    m_http.Post("/playerModi", guarded([this](const httplib::Request& req, httplib::Response& res) {
                    std::string account = Account(req);
                    MainData d;
                    // The client's own time is stored as sent and not compared with the saved one,
                    // so the last write wins.
                    d.time_update = Number(req, "time_update", 0, kInt64Max);
                    d.nickname = Text(req, "nickname", kMaxName);
                    d.level = Number(req, "level", 0, kInt32Max);
                    d.exp = Number(req, "exp", 0, kInt32Max);
                    d.coin = Amount(req, "coin");
                    d.diamond = Number(req, "diamond", 0, kInt64Max);
                    d.money = Number(req, "money", 0, kInt64Max);
                    d.task = Text(req, "task", kMaxTask);
                    // Reached only when every field has passed, so a bad one leaves the saved
                    // record untouched. The server time is kept only when this creates the
                    // account's row.
                    m_store.PutMain(account, d, Now());
                    Answer(res, 0, json::object());
                }));

    m_http.Get("/career", guarded([this](const httplib::Request& req, httplib::Response& res) {
                   // The rank is worked out at read time as 1 plus the accounts with a higher
                   // income: incomes 500, 500 and 90 get places 1, 1 and 3.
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

    m_http.Post("/careerModi", guarded([this](const httplib::Request& req, httplib::Response& res) {
                    std::string account = Account(req);
                    // No rank is read from the client, and PutCareer stores none.
                    CareerData d;
                    d.time_update = Number(req, "time_update", 0, kInt64Max);
                    d.income_total = Amount(req, "income_total");
                    d.badge = Number(req, "badge", 0, kInt32Max);
                    m_store.PutCareer(account, d, Now());
                    Answer(res, 0, json::object());
                }));

    m_http.Get("/airway", guarded([this](const httplib::Request& req, httplib::Response& res) {
                   auto airway = m_store.GetAirway(Account(req));
                   if (!airway)
                   {
                       Answer(res, kCodeNoAccount, nullptr, "no such account");
                       return;
                   }
                   // The stored text goes out as one JSON string; it is not parsed here.
                   Answer(res, 0, {{"airway", *airway}});
               }));

    m_http.Post("/airwayModi", guarded([this](const httplib::Request& req, httplib::Response& res) {
                    std::string account = Account(req);
                    m_store.PutAirway(account, Text(req, "airway", kMaxTask), Now());
                    Answer(res, 0, json::object());
                }));

    // Places only: the account ids stay private, since an id is all it takes to write an account.
    m_http.Get("/rankList", guarded([this](const httplib::Request& req, httplib::Response& res) {
                   // Counts entries, not places, so accounts tied at the cut-off may be left out.
                   std::int64_t limit = req.has_param("limit") ? Number(req, "limit", 1, 100) : 50;
                   json list = json::array();
                   for (const auto& e : m_store.RankList(limit))
                   {
                       list.push_back(
                           {{"rank", e.rank}, {"nickname", e.nickname}, {"income_total", e.income_total}});
                   }
                   Answer(res, 0, list);
               }));

    m_http.Get("/emailSearch", guarded([this](const httplib::Request& req, httplib::Response& res) {
                   std::string account = Account(req);
                   MailFilter filter = MailFilter::All;
                   if (req.has_param("filter"))
                   {
                       // The range lets 1 through, and the last branch below then refuses it. Mail
                       // with status 1 is listed under filter 2 but not under 3, which takes only
                       // status 0.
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
                           throw BadInput{"\"filter\" must be 0 (all), 2 (not done) or 3 (not read)"};
                       }
                   }
                   json list = json::array();
                   // An id that was never saved is no error here: it gets the mail sent to
                   // everyone, or an empty list.
                   for (const auto& m : m_store.SearchMail(account, filter))
                   {
                       list.push_back(MailJson(m));
                   }
                   Answer(res, 0, list);
               }));

    // Only the mail of the account sent along changes, so no client can mark another player's mail.
    m_http.Post("/emailStatus", guarded([this](const httplib::Request& req, httplib::Response& res) {
                    std::string account = Account(req);
                    std::int64_t id = Number(req, "id_email", 1, kInt64Max);
                    std::int64_t status = Number(req, "status", 0, 2);
                    // The store only ever raises a status. Sending 1 for a mail already at 2
                    // leaves it at 2 and still answers success.
                    if (m_store.SetMailStatus(account, id, status) == StatusResult::NoSuchMail)
                    {
                        Answer(res, kCodeNoSuchMail, nullptr, "no such mail for this account");
                        return;
                    }
                    Answer(res, 0, json::object());
                }));

    m_http.Post("/emailSend", guarded([this, admin](const httplib::Request& req, httplib::Response& res) {
                    // Checked before any field is read, so a caller without the token learns
                    // nothing about the input rules.
                    if (!admin(req))
                    {
                        res.status = 401;
                        Answer(res, kCodeNotAllowed, nullptr, "sending mail needs the operator token");
                        return;
                    }
                    // Only the exact value "1" selects everyone; with "all"=0 an "id_account" is
                    // still required.
                    bool all = req.has_param("all") && req.get_param_value("all") == "1";
                    // An empty recipient is how the store marks mail for every account.
                    std::string to = all ? "" : Account(req);
                    if (all && req.has_param("id_account"))
                    {
                        throw BadInput{"give either \"id_account\" or \"all\"=1, not both"};
                    }
                    std::string title = Text(req, "title", kMaxTitle);
                    std::string text = Text(req, "text", kMaxText);
                    std::string attach = req.has_param("attach") ? Text(req, "attach", kMaxTitle) : "";
                    std::int64_t id = m_store.SendMail(to, title, text, attach, Now());
                    // Logged after the store call has returned, so a send that failed does not
                    // appear as sent.
                    std::cerr << "lapmerge-server: mail " << id << " sent to " << (all ? "every account" : to)
                              << "\n";
                    Answer(res, 0, {{"id", id}});
                }));

    m_http.Get("/accounts", guarded([this, admin](const httplib::Request& req, httplib::Response& res) {
                   if (!admin(req))
                   {
                       res.status = 401;
                       Answer(res, kCodeNotAllowed, nullptr, "listing accounts needs the operator token");
                       return;
                   }
                   json list = json::array();
                   // Unlike "/rankList", this returns the account ids and has no limit, which is
                   // why it sits behind the operator token.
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

    m_http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        // The library calls this for error statuses set by handlers too. Their envelopes are
        // already in the body and must not be overwritten; only errors raised by the library
        // itself arrive empty.
        if (!res.body.empty())
        {
            return;
        }
        if (res.status == 404)
        {
            Answer(res, kCodeUnknownEndpoint, nullptr, "no endpoint " + req.path);
        }
        else if (res.status == 413)
        {
            Answer(res, kCodeBadInput, nullptr,
                   "the request is larger than " + std::to_string(kMaxBody) + " bytes");
        }
        else
        {
            Answer(res, kCodeBadInput, nullptr, "bad request (HTTP " + std::to_string(res.status) + ")");
        }
    });
}

} // namespace lapserver
