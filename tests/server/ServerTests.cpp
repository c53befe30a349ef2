// The real lapmerge-server on a loopback port, once on SQLite and once on a throw-away PostgreSQL.
#include "server/ServerProcess.h"
#include "server/TempPostgres.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using lapserver::testing::RunServerCommand;
using lapserver::testing::ServerProcess;
using lapserver::testing::TempPostgres;
using nlohmann::json;

// Each test starts a real server process on an empty database of its own, talks to it over HTTP
// and judges it mostly by the "code" in the JSON answers; the suite runs once per store named at
// the end. SetUp makes the database, the process and the client in that order, and TearDown lets
// go of them in reverse. Account writes normally go through As, which creates the account at its
// first use and remembers its secret for the rest of the test. Some steps run the server's command
// line on the same database while the server is up, so both must see the same data.
constexpr const char* kToken = "operator-secret-7f3a";

// One cluster per test process, started on first use.
TempPostgres& Postgres()
{
    // Reached only from the postgres branch of SetUp, so a run filtered to sqlite starts no
    // cluster. It lives until the process exits.
    static TempPostgres pg;
    return pg;
}

// The parameter names the store. GoogleTest builds a new fixture object for each test, so no
// server, database or remembered secret carries over from one test to the next.
class ServerTest : public ::testing::TestWithParam<std::string>
{
  protected:
    void SetUp() override
    {
        if (GetParam() == "postgres")
        {
            if (Postgres().Url().empty())
            {
                // The skip returns from SetUp and the test body does not run, but TearDown still
                // does. It then finds both pointers null and m_dir empty, which it has to bear.
                GTEST_SKIP() << "PostgreSQL cannot start here: " << Postgres().Why();
            }
            // The cluster is shared by the tests of this process, so each takes a new database in
            // it. The rank test, for one, expects the account list to hold exactly the five
            // accounts it made.
            m_db = Postgres().FreshDatabaseUrl();
        }
        else
        {
            // The process id keeps test processes running side by side apart. Within one process
            // the path is the same for each SQLite test, which works because TearDown removes the
            // directory before the next one starts.
            m_dir =
                std::filesystem::temp_directory_path() / ("lapmerge-server-test-" + std::to_string(getpid()));
            std::filesystem::create_directories(m_dir);
            m_db = (m_dir / "server.db").string();
        }
        // The constructor returns only once the server has printed its first line or ended, so the
        // port can be read right after it. With no settings passed, the server runs 32 threads.
        m_server = std::make_unique<ServerProcess>(m_db, kToken);
        // The port stays 0 when the server did not start. A fatal failure in SetUp keeps the test
        // body from running, and the log says why the start failed.
        ASSERT_GT(m_server->Port(), 0) << m_server->ErrorLog();
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_server->Port());
    }
    void TearDown() override
    {
        m_client.reset();
        // Destroying the process object sends SIGTERM and waits for the exit, so the database
        // files below are removed only when no server has them open.
        m_server.reset();
        // Empty for PostgreSQL and after a skip, when there is no directory to remove.
        if (!m_dir.empty())
        {
            std::filesystem::remove_all(m_dir);
        }
    }

    // Sends no secret and no token, so what it reads is open to whoever asks. When no answer comes
    // it returns null, whose "code" equals no number, and the caller's own check fails as well.
    json Get(const std::string& path, const httplib::Params& params = {})
    {
        auto res = m_client->Get(path, params, httplib::Headers{});
        EXPECT_TRUE(res) << path;
        return res ? json::parse(res->body, nullptr, false) : json();
    }
    // The fields go out as a URL-encoded form. Without `headers` the write carries no secret,
    // which is how the tests provoke a refusal.
    json Post(const std::string& path, const httplib::Params& fields, const httplib::Headers& headers = {})
    {
        auto res = m_client->Post(path, headers, fields);
        EXPECT_TRUE(res) << path;
        return res ? json::parse(res->body, nullptr, false) : json();
    }
    // The account's secret, made at its first contact as the game does.
    std::string SecretOf(const std::string& account)
    {
        // Asking the server again would not do: a second /account for the same id is answered with
        // code 6. Each secret is therefore kept from the first call on.
        auto it = m_secrets.find(account);
        if (it != m_secrets.end())
        {
            return it->second;
        }
        json made = Post("/account", {{"id_account", account}});
        EXPECT_EQ(made["code"], 0) << made.dump();
        // If the answer holds no secret, the conversion from JSON throws and the test ends here
        // rather than go on with an empty one.
        std::string secret = made["result"]["secret"];
        m_secrets[account] = secret;
        return secret;
    }
    // Has a side effect: for a name not seen before it first creates the account. As an argument
    // it is evaluated before the write is sent, so the account exists by the time the write
    // arrives.
    httplib::Headers As(const std::string& account) { return {{"X-Account-Secret", SecretOf(account)}}; }
    // Only the version and the coins vary. The round trip test compares the other values
    // literally, so changing one here means changing it there.
    json UploadMain(const std::string& account, const std::string& version, const std::string& coin)
    {
        return Post("/playerModi",
                    {{"id_account", account},
                     {"time_update", version},
                     {"nickname", "Racer " + account},
                     {"level", "8"},
                     {"exp", "40"},
                     {"coin", coin},
                     {"diamond", "12"},
                     {"money", "3"},
                     {"task", R"({"state":{"1":2},"acquire":{}})"}},
                    As(account));
    }
    // The version is the same on each call. The rank test uploads p5 twice and expects the second
    // income to count, so it relies on an equal version being accepted.
    json UploadCareer(const std::string& account, const std::string& income)
    {
        return Post("/careerModi",
                    {{"id_account", account},
                     {"time_update", "1700000000"},
                     {"income_total", income},
                     {"badge", "2"}},
                    As(account));
    }
    // Runs the command in a second process and waits for it, so the places are rebuilt when it
    // returns. A failed ASSERT leaves only this helper; the calling test goes on.
    void RefreshRanks() { ASSERT_EQ(RunServerCommand({"--db", m_db, "ranks"}), 0); }
    // The tests use 1 for a mail that was read and 2 for one that is done.
    json Status(const std::string& account, std::int64_t mail, int status)
    {
        return Post(
            "/emailStatus",
            {{"id_account", account}, {"id_email", std::to_string(mail)}, {"status", std::to_string(status)}},
            As(account));
    }
    json Claim(const std::string& account, std::int64_t mail)
    {
        return Post("/emailClaim", {{"id_account", account}, {"id_email", std::to_string(mail)}},
                    As(account));
    }
    // Authorised by the operator's token instead of an account secret. The receiver is
    // `id_account` or, with `all`, everyone; a named account must exist already or the answer is
    // 1001.
    json SendMail(const httplib::Params& fields)
    {
        return Post("/emailSend", fields, {{"Authorization", std::string("Bearer ") + kToken}});
    }

    std::filesystem::path m_dir;
    // A file path for SQLite, a URL for PostgreSQL. The server and the command line both get it,
    // which is what puts them on the same data.
    std::string m_db;
    std::unique_ptr<ServerProcess> m_server;
    std::unique_ptr<httplib::Client> m_client;
    std::map<std::string, std::string> m_secrets;
};

TEST_P(ServerTest, ClockIsPlainEpochSeconds)
{
    // Taken from the client directly because the raw text matters: the JSON helper would accept
    // spaces around the number.
    auto res = m_client->Get("/time");
    ASSERT_TRUE(res);
    // An empty body would pass the digits check below, since there is no wrong character to find
    // in it.
    EXPECT_FALSE(res->body.empty());
    EXPECT_EQ(res->body.find_first_not_of("0123456789"), std::string::npos) << res->body;
    EXPECT_GT(std::stoll(res->body), 1700000000);
}

TEST_P(ServerTest, MainAndCareerRoundTripWithExactCoins)
{
    EXPECT_EQ(Get("/player", {{"id_account", "dev-A"}, {"task", "1"}})["code"], 1001);
    EXPECT_EQ(Get("/career", {{"id_account", "dev-A"}})["code"], 1001);

    // Coins far beyond 64 bits come back digit for digit, as text; leading zeros are dropped.
    const std::string coins = "123456789012345678901234567890123456789";
    // Three zeros and 39 digits are sent; the 39 digits alone must come back.
    ASSERT_EQ(UploadMain("dev-A", "1700000123", "000" + coins)["code"], 0);
    json main = Get("/player", {{"id_account", "dev-A"}, {"task", "1"}});
    ASSERT_EQ(main["code"], 0) << main.dump();
    const json& r = main["result"];
    EXPECT_EQ(r["time_update"], 1700000123);
    EXPECT_EQ(r["nickname"], "Racer dev-A");
    // JSON compares types too, and 8 is not equal to "8". The fields were uploaded as text, so
    // this also checks that level comes back as a number, while the coin further down must stay
    // text.
    EXPECT_EQ(r["level"], 8);
    EXPECT_EQ(r["exp"], 40);
    EXPECT_EQ(r["coin"], coins);
    EXPECT_EQ(r["diamond"], 12);
    EXPECT_EQ(r["money"], 3);
    EXPECT_EQ(r["task"], R"({"state":{"1":2},"acquire":{}})");

    // Main data alone is no career yet.
    EXPECT_EQ(Get("/career", {{"id_account", "dev-A"}})["code"], 1001);
    ASSERT_EQ(UploadCareer("dev-A", "99999999999999999999999")["code"], 0);
    json career = Get("/career", {{"id_account", "dev-A"}});
    ASSERT_EQ(career["code"], 0);
    EXPECT_EQ(career["result"]["income_total"], "99999999999999999999999");
    EXPECT_EQ(career["result"]["badge"], 2);
    EXPECT_EQ(career["result"]["time_update"], 1700000000);
}

TEST_P(ServerTest, RankPlacesFollowLifetimeIncomeAsBigNumbers)
{
    // "9" is more than "10" as text but less as a number: places must compare numbers.
    struct Case
    {
        const char* account;
        const char* income;
        int rank;
    };
    // A place is one more than the number of accounts with a higher income. The two with 10 have
    // only p3 above them and share place 2, p1 with 9 has three above it and gets 4, so place 3
    // stays empty.
    const Case cases[] = {{"p1", "9", 4},
                          {"p2", "10", 2},
                          {"p3", "100000000000000000000000", 1},
                          {"p4", "10", 2},
                          {"p5", "0", 5}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(UploadCareer(c.account, c.income)["code"], 0);
    }
    RefreshRanks();
    for (const auto& c : cases)
    {
        EXPECT_EQ(Get("/career", {{"id_account", c.account}})["result"]["rank"], c.rank) << c.account;
    }
    // The operator's list gives every account the same place.
    auto res =
        m_client->Get("/accounts", httplib::Headers{{"Authorization", std::string("Bearer ") + kToken}});
    ASSERT_TRUE(res);
    json accounts = json::parse(res->body);
    ASSERT_EQ(accounts["result"].size(), std::size(cases));
    // Entries are matched by position, so the list is expected in the order p1 to p5 and not by
    // place, where p3 would come first.
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(accounts["result"][i]["id_account"], cases[i].account);
        EXPECT_EQ(accounts["result"][i]["rank"], cases[i].rank) << cases[i].account;
    }
    // An income that rose since the last rebuild is placed among the others at once.
    ASSERT_EQ(UploadCareer("p5", "11")["code"], 0);
    // No rebuild ran since p5 rose from 0 to 11. Only p3 is above it now, so its place goes from 5
    // to 2.
    EXPECT_EQ(Get("/career", {{"id_account", "p5"}})["result"]["rank"], 2);
    json list = Get("/rankList", {{"limit", "3"}});
    ASSERT_EQ(list["result"].size(), 3u);
    EXPECT_EQ(list["result"][0]["income_total"], "100000000000000000000000");
    EXPECT_EQ(list["result"][1]["rank"], 2);
    // This is one of the two accounts with 10. It shared place 2 at the rebuild and is third now
    // that p5 has passed it, so the list too follows the current incomes.
    EXPECT_EQ(list["result"][2]["rank"], 3);
    // The list never shows account ids: an id is all it takes to write an account.
    EXPECT_FALSE(list["result"][0].contains("id_account"));
}

TEST_P(ServerTest, BadInputGetsAClearEnvelopeAndWritesNothing)
{
    ASSERT_EQ(UploadMain("keep", "100", "500")["code"], 0);
    // Version 200 is newer than the stored 100, so the version would not keep this form out. A bad
    // case that was written after all would show below as other coins or another version.
    httplib::Params good = {{"id_account", "keep"}, {"time_update", "200"}, {"nickname", "N"},
                            {"level", "9"},         {"exp", "1"},           {"coin", "900"},
                            {"diamond", "1"},       {"money", "1"},         {"task", "{}"}};
    struct Case
    {
        const char* field;
        std::string value; // empty name removes the field
        // When true the field is left out of the form and `value` is not used.
        bool remove;
    };
    // 2147483648 is one more than a signed 32-bit number holds. 9223372036854775807 still fits a
    // signed 64-bit one and must be refused all the same, so the accepted range ends below it.
    // Coins may be long, but 300 digits are too many, while the 39 of the round trip test are
    // accepted.
    const Case cases[] = {
        {"coin", "", true},
        {"coin", "-5", false},
        {"coin", "12e5", false},
        {"coin", std::string(5000, '7'), false},
        {"level", "2147483648", false},
        {"level", "abc", false},
        {"diamond", "99999999999999999999", false},
        {"time_update", "1.5", false},
        {"id_account", "a'; DROP TABLE accounts; --", false},
        {"id_account", std::string(129, 'x'), false},
        {"nickname", "\xff\xfe", false},
        {"nickname", "\xed\xa0\x80", false},     // a surrogate
        {"nickname", "\xc0\xaf", false},         // an overlong '/'
        {"nickname", "\xf4\x90\x80\x80", false}, // above U+10FFFF
        {"diamond", "9223372036854775807", false},
        {"coin", std::string(300, '9'), false},
        {"time_update", "9223372036854775807", false},
        {"task", std::string(70 * 1024, 'x'), false},
    };
    for (const auto& c : cases)
    {
        httplib::Params fields = good;
        // Params is a multimap: without the erase, emplace would add a second value beside the
        // good one. Only this one field differs from the good form, so the refusal is due to it.
        fields.erase(c.field);
        if (!c.remove)
        {
            fields.emplace(c.field, c.value);
        }
        // The secret is the right one for "keep", so code 1 speaks of the field. For the two bad
        // ids it also shows that the form of an id is judged before the secret, which would give
        // 3.
        json answer = Post("/playerModi", fields, As("keep"));
        EXPECT_EQ(answer["code"], 1) << c.field << " " << answer.dump();
        EXPECT_TRUE(answer["msg"].is_string() && !answer["msg"].get<std::string>().empty()) << c.field;
    }
    json kept = Get("/player", {{"id_account", "keep"}, {"task", "1"}});
    EXPECT_EQ(kept["result"]["coin"], "500");
    EXPECT_EQ(kept["result"]["time_update"], 100);

    EXPECT_EQ(Get("/emailSearch", {{"id_account", "keep"}, {"filter", "7"}})["code"], 1);
    EXPECT_EQ(Post("/emailStatus", {{"id_account", "keep"}, {"id_email", "1"}, {"status", "3"}},
                   As("keep"))["code"],
              1);
    EXPECT_EQ(Get("/nowhere")["code"], 5);
    // 300 KiB is over the 256 KiB a body may have. An answer must still arrive, not just a closed
    // connection, hence the ASSERT below.
    auto huge =
        m_client->Post("/playerModi", std::string(300 * 1024, 'a'), "application/x-www-form-urlencoded");
    ASSERT_TRUE(huge);
    EXPECT_EQ(json::parse(huge->body, nullptr, false)["code"], 1);
    // The server is still there and the table too.
    EXPECT_EQ(Get("/player", {{"id_account", "keep"}, {"task", "1"}})["code"], 0);
}

TEST_P(ServerTest, MailStatusesFiltersAndOwnership)
{
    // Both accounts have to exist before mail is sent: one addressed to an unknown account is
    // refused, and Bob is to see the broadcast.
    ASSERT_EQ(UploadMain("alice", "1", "0")["code"], 0);
    ASSERT_EQ(UploadMain("bob", "1", "0")["code"], 0);
    json toAlice =
        SendMail({{"id_account", "alice"}, {"title", "For you"}, {"text", "Hi"}, {"attach", "{'6':500}"}});
    ASSERT_EQ(toAlice["code"], 0) << toAlice.dump();
    std::int64_t aliceMail = toAlice["result"]["id"];
    json note = SendMail({{"id_account", "alice"}, {"title", "Note"}, {"text", "No gift"}});
    std::int64_t aliceNote = note["result"]["id"];
    // The operator command writes to the same store as the running server.
    std::string out;
    ASSERT_EQ(RunServerCommand(
                  {"--db", m_db, "mail", "send", "--all", "--title", "News", "--text", "Race day"}, &out),
              0);
    // The command prints the new mail as JSON on standard output, which is the only stream the
    // helper captures.
    std::int64_t news = json::parse(out)["id"];

    // Keeps the order of the server's answer, so the comparisons below also check that mail is
    // listed in the order it was sent.
    auto ids = [&](const std::string& account, const char* filter) {
        std::vector<std::int64_t> got;
        json list = Get("/emailSearch", {{"id_account", account}, {"filter", filter}});
        EXPECT_EQ(list["code"], 0);
        for (const auto& m : list["result"])
        {
            got.push_back(m["id"]);
        }
        return got;
    };
    EXPECT_EQ(ids("alice", "3"), (std::vector<std::int64_t>{aliceMail, aliceNote, news}));
    EXPECT_EQ(ids("bob", "3"), (std::vector<std::int64_t>{news}));

    // Bob cannot mark or claim Alice's mail, even knowing its id; nor write as Alice with his secret.
    EXPECT_EQ(Status("bob", aliceMail, 1)["code"], 2);
    EXPECT_EQ(Claim("bob", aliceMail)["code"], 2);
    EXPECT_EQ(Post("/emailClaim", {{"id_account", "alice"}, {"id_email", std::to_string(aliceMail)}},
                   As("bob"))["code"],
              3);

    // Read leaves a mail within reach of both filters: read but not taken is not done.
    ASSERT_EQ(Status("alice", aliceMail, 1)["code"], 0);
    EXPECT_EQ(ids("alice", "3"), (std::vector<std::int64_t>{aliceMail, aliceNote, news}));
    EXPECT_EQ(ids("alice", "2"), (std::vector<std::int64_t>{aliceMail, aliceNote, news}));
    // An attachment is done only by a claim, which answers what it grants, once.
    EXPECT_EQ(Status("alice", aliceMail, 2)["code"], 1);
    json claim = Claim("alice", aliceMail);
    ASSERT_EQ(claim["code"], 0) << claim.dump();
    EXPECT_EQ(claim["result"]["attachment"], "{'6':500}");
    json again = Claim("alice", aliceMail);
    EXPECT_EQ(again["code"], 8);
    EXPECT_EQ(again["msg"], "already taken");
    EXPECT_FALSE(again.contains("result") && again["result"].contains("attachment"));
    // A mail without one is done by its status; a late "read" never reopens a done mail.
    ASSERT_EQ(Status("alice", aliceNote, 2)["code"], 0);
    // Answered with 0 although it changes nothing: the next line shows the claimed mail still
    // missing from filter 2.
    ASSERT_EQ(Status("alice", aliceMail, 1)["code"], 0);
    // Filter 2 leaves out mail that is done. Without a filter the list below still has all three,
    // the claimed one with status 2.
    EXPECT_EQ(ids("alice", "2"), (std::vector<std::int64_t>{news}));
    // Broadcast mail keeps a status per account.
    EXPECT_EQ(ids("bob", "2"), (std::vector<std::int64_t>{news}));

    json full = Get("/emailSearch", {{"id_account", "alice"}});
    ASSERT_EQ(full["result"].size(), 3u);
    const json& m = full["result"][0];
    EXPECT_EQ(m["email_title"], "For you");
    EXPECT_EQ(m["email_content"], "Hi");
    EXPECT_EQ(m["attachment"], "{'6':500}");
    EXPECT_EQ(m["status"], 2);
    EXPECT_TRUE(m["time_send"].is_number_integer());

    // Mail to an account that does not exist is refused, by the endpoint and by the command.
    EXPECT_EQ(SendMail({{"id_account", "nobody"}, {"title", "T"}, {"text", "X"}})["code"], 1001);
    EXPECT_NE(RunServerCommand({"--db", m_db, "mail", "send", "--to", "no such account with spaces",
                                "--title", "T", "--text", "X"}),
              0);
    EXPECT_NE(
        RunServerCommand({"--db", m_db, "mail", "send", "--to", "nobody", "--title", "T", "--text", "X"}), 0);
}

TEST_P(ServerTest, ClaimsOfOneMailRacingGrantItOnce)
{
    ASSERT_EQ(UploadMain("racer", "1", "0")["code"], 0);
    std::int64_t mail = SendMail(
        {{"id_account", "racer"}, {"title", "Gift"}, {"text", "x"}, {"attach", "{'5':20}"}})["result"]["id"];
    // Fetched before the threads start, because SecretOf uses the shared client and may write to
    // m_secrets. The threads only read this copy.
    std::string secret = SecretOf("racer");
    std::atomic<int> granted{0}, taken{0};
    std::vector<std::thread> devices;
    for (int d = 0; d < 8; ++d)
    {
        devices.emplace_back([&] {
            // A client and so a connection per thread lets the claims overlap in the server.
            httplib::Client c("127.0.0.1", m_server->Port());
            auto res = c.Post("/emailClaim", {{"X-Account-Secret", secret}},
                              httplib::Params{{"id_account", "racer"}, {"id_email", std::to_string(mail)}});
            // Code 0 counts as granted and 8 as already taken. Another code, or no answer, adds to
            // neither, so the two sums fall short of the 8 claims and the checks below fail.
            json body = res ? json::parse(res->body, nullptr, false) : json();
            (body["code"] == 0 ? granted : taken) += body["code"] == 0 || body["code"] == 8 ? 1 : 0;
        });
    }
    // The threads hold references to the locals above, so they must end before the counts are read
    // and the function returns.
    for (auto& t : devices)
    {
        t.join();
    }
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(taken, 7);
}

TEST_P(ServerTest, WritesNeedTheAccountSecretWhichMovesTheGame)
{
    // The first contact makes the account and its secret; the id alone writes nothing.
    json made = Post("/account", {{"id_account", "dev-1"}});
    ASSERT_EQ(made["code"], 0) << made.dump();
    std::string secret = made["result"]["secret"];
    EXPECT_EQ(made["result"]["id_account"], "dev-1");
    EXPECT_GE(secret.size(), 32u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Post("/account", {{"id_account", "dev-1"}})["code"], 6);
    // Sent with Post directly, since UploadMain would add the right secret by itself.
    httplib::Params save = {{"id_account", "dev-1"}, {"time_update", "100"}, {"nickname", "N"},
                            {"level", "1"},          {"exp", "1"},           {"coin", "0"},
                            {"diamond", "0"},        {"money", "0"},         {"task", "{}"}};
    EXPECT_EQ(Post("/playerModi", save)["code"], 3);
    // A wrong secret gets the same code as none at all.
    EXPECT_EQ(Post("/playerModi", save, {{"X-Account-Secret", std::string(64, 'a')}})["code"], 3);
    EXPECT_EQ(
        Post("/careerModi",
             {{"id_account", "dev-1"}, {"time_update", "1"}, {"income_total", "9"}, {"badge", "0"}})["code"],
        3);
    EXPECT_EQ(Post("/airwayModi", {{"id_account", "dev-1"}, {"airway", "x"}})["code"], 3);
    // An account that never made contact has nothing to write to.
    EXPECT_EQ(Post("/playerModi",
                   {{"id_account", "ghost"},
                    {"time_update", "1"},
                    {"nickname", "N"},
                    {"level", "1"},
                    {"exp", "1"},
                    {"coin", "0"},
                    {"diamond", "0"},
                    {"money", "0"},
                    {"task", "{}"}},
                   {{"X-Account-Secret", secret}})["code"],
              1001);
    ASSERT_EQ(Post("/playerModi", save, {{"X-Account-Secret", secret}})["code"], 0);

    // A version never goes backwards: the older save is kept out, the newer one is taken.
    save.erase("time_update");
    // The first save was stored as version 100, so 50 is older. The coin changes as well, to make
    // this a different save and not a repeat.
    save.emplace("time_update", "50");
    save.erase("coin");
    save.emplace("coin", "1");
    json older = Post("/playerModi", save, {{"X-Account-Secret", secret}});
    // An older save is no error. The sender learns only from `stored` that it was not taken.
    EXPECT_EQ(older["code"], 0);
    EXPECT_EQ(older["result"]["stored"], false);
    EXPECT_EQ(Get("/player", {{"id_account", "dev-1"}})["result"]["time_update"], 100);

    // Another device continues the account with its secret, which names the account.
    auto res = m_client->Get("/account", httplib::Headers{{"X-Account-Secret", secret}});
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["result"]["id_account"], "dev-1");
    res = m_client->Get("/account", httplib::Headers{{"X-Account-Secret", std::string(64, '0')}});
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["code"], 3);
    // No id: the server makes one.
    json fresh = Post("/account", {});
    ASSERT_EQ(fresh["code"], 0);
    EXPECT_NE(fresh["result"]["id_account"], "dev-1");

    // The secret is in no log.
    EXPECT_EQ(m_server->Stop(), 0);
    // The log is a file that outlives the process and is removed with the ServerProcess object, so
    // it can be read in full after the stop.
    EXPECT_EQ(m_server->ErrorLog().find(secret), std::string::npos);
}

TEST_P(ServerTest, AccountCreationIsLimitedPerAddress)
{
    int made = 0;
    json last;
    for (int i = 0; i < 30; ++i)
    {
        last = Post("/account", {});
        made += last["code"] == 0 ? 1 : 0;
    }
    // The server is new for this test, so its count starts at nothing: 20 of the 30 requests
    // succeed and the later ones get code 7. It also bounds the other tests, as a test that
    // creates more than 20 accounts in one go through As would be refused.
    EXPECT_EQ(made, 20);
    EXPECT_EQ(last["code"], 7);
}

TEST_P(ServerTest, FormBodiesUpToTheLimitAreRead)
{
    ASSERT_EQ(UploadMain("big", "1", "0")["code"], 0);
    // A field the endpoint does not know pads the body to just under 256 KiB.
    httplib::Params fields = {
        {"id_account", "big"}, {"airway", "route"}, {"pad", std::string(250 * 1024, 'p')}};
    // The padding is 256,000 bytes of a letter that needs no escaping. The limit is 262,144, which
    // leaves 6,144 for the other fields and the names.
    EXPECT_EQ(Post("/airwayModi", fields, As("big"))["code"], 0);
    EXPECT_EQ(Get("/airway", {{"id_account", "big"}})["result"]["airway"], "route");
}

TEST_P(ServerTest, OperatorEndpointsNeedTheTokenWhichIsNeverLogged)
{
    ASSERT_EQ(UploadMain("carol", "1", "77")["code"], 0);
    const httplib::Params mail = {{"all", "1"}, {"title", "T"}, {"text", "X"}};
    EXPECT_EQ(Post("/emailSend", mail)["code"], 3);
    // A wrong token is refused with the same code as a missing one.
    EXPECT_EQ(Post("/emailSend", mail, {{"Authorization", "Bearer wrong"}})["code"], 3);
    EXPECT_EQ(SendMail(mail)["code"], 0);
    // Called on the client because the Get helper sends no headers, which is just what the check
    // for code 3 below needs.
    auto res =
        m_client->Get("/accounts", httplib::Headers{{"Authorization", std::string("Bearer ") + kToken}});
    ASSERT_TRUE(res);
    json accounts = json::parse(res->body);
    ASSERT_EQ(accounts["code"], 0);
    EXPECT_EQ(accounts["result"][0]["id_account"], "carol");
    EXPECT_EQ(accounts["result"][0]["coin"], "77");
    EXPECT_EQ(Get("/accounts")["code"], 3);

    std::string lines;
    // The command is given the database and no token. It prints one JSON object per line, so the
    // first line is cut off before parsing.
    ASSERT_EQ(RunServerCommand({"--db", m_db, "accounts"}, &lines), 0);
    EXPECT_EQ(json::parse(lines.substr(0, lines.find('\n')))["id_account"], "carol");

    // Stopped before the log is searched, so that what the server writes while shutting down is
    // searched too. TearDown may stop it again, as a second Stop only returns the stored exit
    // status.
    EXPECT_EQ(m_server->Stop(), 0);
    EXPECT_EQ(m_server->ErrorLog().find(kToken), std::string::npos) << m_server->ErrorLog();
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& test) { return test.param; });

} // namespace
