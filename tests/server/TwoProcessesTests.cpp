// Two lapmerge-server processes on one PostgreSQL, as behind a load balancer: claims of one mail and
// saves of one account race through both, and the database decides every race.
#include "server/ServerProcess.h"
#include "server/TempPostgres.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace {

using lapserver::testing::ServerProcess;
using lapserver::testing::TempPostgres;
using nlohmann::json;

// Starts two server processes on one fresh database and sends the same account's requests to both
// over HTTP. The steps build on each other: the account made first yields the secret that the
// saves and claims send, and the mails go to that account. Worker threads only send requests and
// count or record outcomes; the main thread joins them before it checks the totals. The whole test
// is skipped when no cluster can be started.
constexpr const char* kToken = "two-processes-token";

// Opens a new client for each call, so threads can use it at once without sharing a connection.
// Any method other than "GET" is sent as a POST with the fields as its form body.
json Call(int port, const std::string& method, const std::string& path, const httplib::Params& fields,
          const httplib::Headers& headers = {})
{
    httplib::Client c("127.0.0.1", port);
    auto res = method == "GET" ? c.Get(path, fields, headers) : c.Post(path, headers, fields);
    // No response gives a null json, and a body that does not parse gives a discarded value
    // instead of an exception.
    return res ? json::parse(res->body, nullptr, false) : json();
}

TEST(TwoProcesses, RacingClaimsAndSavesOnOnePostgres)
{
    // Declared before the servers, so it is destroyed after them and the cluster outlives both.
    TempPostgres pg;
    if (pg.Url().empty())
    {
        GTEST_SKIP() << "PostgreSQL cannot start here: " << pg.Why();
    }
    std::string db = pg.FreshDatabaseUrl();
    ServerProcess a(db, kToken);
    ServerProcess b(db, kToken);
    ASSERT_GT(a.Port(), 0) << a.ErrorLog();
    ASSERT_GT(b.Port(), 0) << b.ErrorLog();
    const int ports[] = {a.Port(), b.Port()};

    // Both answer the database's clock, not their machines'.
    auto ta = std::stoll(httplib::Client("127.0.0.1", a.Port()).Get("/time")->body);
    auto tb = std::stoll(httplib::Client("127.0.0.1", b.Port()).Get("/time")->body);
    EXPECT_LE(std::llabs(ta - tb), 1);

    json made = Call(a.Port(), "POST", "/account", {{"id_account", "shared"}});
    ASSERT_EQ(made["code"], 0) << made.dump();
    const httplib::Headers secret = {{"X-Account-Secret", made["result"]["secret"].get<std::string>()}};
    // The account made through one process is taken through the other.
    EXPECT_EQ(Call(b.Port(), "POST", "/account", {{"id_account", "shared"}})["code"], 6);

    // Saves of one account with versions in random order, through both processes at once: the
    // newest version is the one kept, whoever wrote last.
    constexpr int kSaves = 120;
    // Highest version that a server has acknowledged, shared by all saver threads.
    std::atomic<std::int64_t> newest{0};
    std::vector<std::thread> savers;
    for (int t = 0; t < 4; ++t)
    {
        // Even values of t use the first server and odd ones the second, two threads each.
        savers.emplace_back([&, t] {
            // A fixed seed per thread repeats the same versions on every run; only the
            // interleaving changes.
            std::mt19937 random(static_cast<unsigned>(t));
            httplib::Client c("127.0.0.1", ports[t % 2]);
            for (int i = 0; i < kSaves; ++i)
            {
                std::int64_t version = 1700000000 + static_cast<std::int64_t>(random() % 100000);
                // The coin carries the version too, so the final read can tell whether both fields
                // came from the same save.
                auto res = c.Post("/playerModi", secret,
                                  httplib::Params{{"id_account", "shared"},
                                                  {"time_update", std::to_string(version)},
                                                  {"nickname", "N"},
                                                  {"level", "1"},
                                                  {"exp", "1"},
                                                  {"coin", std::to_string(version)},
                                                  {"diamond", "1"},
                                                  {"money", "1"},
                                                  {"task", "{}"}});
                ASSERT_TRUE(res);
                // A save older than the stored one must still answer code 0. A failed assertion
                // here ends only this thread's work.
                ASSERT_EQ(json::parse(res->body)["code"], 0) << res->body;
                std::int64_t seen = newest.load();
                // Atomic maximum: a failed exchange reloads seen, and the loop ends once seen is
                // at least version. With newest at 1700000050, a version of 1700000040 writes
                // nothing.
                while (version > seen && !newest.compare_exchange_weak(seen, version))
                {
                }
            }
        });
    }
    for (auto& t : savers)
    {
        t.join();
    }
    // Reading through both servers shows that neither serves an outdated copy.
    for (int port : ports)
    {
        json kept = Call(port, "GET", "/player", {{"id_account", "shared"}});
        EXPECT_EQ(kept["result"]["time_update"], newest.load());
        EXPECT_EQ(kept["result"]["coin"], std::to_string(newest.load()));
    }

    // Claims of one mail from eight devices through both processes: one is granted.
    for (int round = 0; round < 5; ++round)
    {
        json sent = Call(a.Port(), "POST", "/emailSend",
                         {{"id_account", "shared"}, {"title", "Gift"}, {"text", "x"}, {"attach", "{'5':20}"}},
                         {{"Authorization", std::string("Bearer ") + kToken}});
        ASSERT_EQ(sent["code"], 0) << sent.dump();
        std::string id = std::to_string(sent["result"]["id"].get<std::int64_t>());
        std::atomic<int> granted{0}, taken{0};
        std::vector<std::thread> devices;
        for (int d = 0; d < 8; ++d)
        {
            devices.emplace_back([&, d] {
                json answer = Call(ports[d % 2], "POST", "/emailClaim",
                                   {{"id_account", "shared"}, {"id_email", id}}, secret);
                granted += answer["code"] == 0 ? 1 : 0;
                // A claim without a response raises neither counter, so the sum then falls short
                // of 8.
                taken += answer["code"] == 8 ? 1 : 0;
            });
        }
        // The threads hold references to this round's id and counters, so they must finish before
        // the round ends.
        for (auto& t : devices)
        {
            t.join();
        }
        EXPECT_EQ(granted, 1) << "mail " << id;
        EXPECT_EQ(taken, 7) << "mail " << id;
    }
}

} // namespace
