// The short form of the load benchmark: 10,000 game-like players on the server as it ships, each on
// its own device and its own kept-alive connection, make their account, run the sync chain and check
// their mail a few times with pauses between. Every player must get every answer, none may fail, and
// no connection may be dropped. Speed is the benchmark's (lapmerge_bench_ServerBench); this only
// asks that nobody is starved or refused.
#include "server/GameRequests.h"
#include "server/ServerProcess.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace lapserver::testing;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPlayers = 10000;
constexpr int kDrivers = 4;
constexpr int kMailChecks = 3;
// Players start spread over this, and wait this long between mail checks, idle on their connection.
constexpr auto kSpread = 5s;
constexpr auto kMailPause = 2s;
// Only so that a broken server ends the test instead of hanging it; no timing is asserted.
constexpr auto kGiveUp = 300s;

struct LoadPlayer
{
    int fd = -1;
    std::string address;
    std::string account;
    std::string secret;
    std::vector<Step> script;
    std::size_t next = 0;
    bool busy = false;
    Clock::time_point nextAt;
    std::string out;
    std::size_t sent = 0;
    std::string in;
    int connections = 0;
};

struct Outcome
{
    int unfinished = 0;
    int failures = 0;
    int dropped = 0; // connections the server closed on a player
    int answers = 0;
    std::vector<std::string> samples; // a few failures, to say what went wrong
};

void Drive(std::vector<LoadPlayer>& players, int port, Clock::time_point giveUp, Outcome& outcome)
{
    int ep = epoll_create1(0);
    auto fail = [&](const std::string& what) {
        ++outcome.failures;
        if (outcome.samples.size() < 5)
        {
            outcome.samples.push_back(what);
        }
    };
    auto writeOut = [](LoadPlayer& p) { SendPending(p.fd, p.out, p.sent); };
    auto begin = [&](std::size_t i) {
        LoadPlayer& p = players[i];
        if (p.fd < 0)
        {
            p.fd = ConnectFrom(p.address, port, ep, i);
            ++p.connections;
            if (p.fd < 0)
            {
                fail("no descriptor left for " + p.account);
                p.next = p.script.size();
                return;
            }
        }
        p.busy = true;
        p.out = GameRequest(p.account, p.secret, 1, p.script[p.next], port);
        p.sent = 0;
        p.in.clear();
        writeOut(p);
    };
    auto drop = [&](LoadPlayer& p) {
        epoll_ctl(ep, EPOLL_CTL_DEL, p.fd, nullptr);
        ::close(p.fd);
        p.fd = -1;
    };
    std::size_t done = 0;
    std::vector<epoll_event> events(players.size());
    while (done < players.size() && Clock::now() < giveUp)
    {
        auto now = Clock::now();
        for (std::size_t i = 0; i < players.size(); ++i)
        {
            LoadPlayer& p = players[i];
            if (!p.busy && p.next < p.script.size() && now >= p.nextAt)
            {
                begin(i);
            }
        }
        int n = epoll_wait(ep, events.data(), static_cast<int>(events.size()), 10);
        for (int e = 0; e < n; ++e)
        {
            std::size_t i = events[e].data.u64;
            LoadPlayer& p = players[i];
            if (p.fd < 0)
            {
                continue;
            }
            if (events[e].events & EPOLLOUT)
            {
                writeOut(p);
            }
            bool eof = ReceiveAvailable(p.fd, p.in) || (events[e].events & (EPOLLERR | EPOLLHUP));
            int status = 0;
            bool closes = false;
            std::string body;
            if (p.busy && Answer(p.in, status, body, closes))
            {
                ++outcome.answers;
                Step step = p.script[p.next];
                // The clock answers its bare number, the rest a JSON object with its code; a new
                // account has no save and no career yet to read (1001), which the game's first sync
                // takes as its cue to upload its own.
                bool ok = step == kTime
                              ? !body.empty() && body.find_first_not_of("0123456789") == std::string::npos
                              : body.find("\"code\":0") != std::string::npos ||
                                    ((step == kPlayer || step == kCareer) &&
                                     body.find("\"code\":1001") != std::string::npos);
                if (status != 200 || !ok)
                {
                    fail(p.account + " step " + std::to_string(step) + ": " + std::to_string(status) + " " +
                         body.substr(0, 200));
                }
                if (step == kAccount)
                {
                    p.secret = SecretOf(body);
                }
                p.busy = false;
                ++p.next;
                done += p.next == p.script.size() ? 1 : 0;
                // The mail checks come after a pause, the chain's steps at once, as the game sends them.
                p.nextAt =
                    Clock::now() + (p.next < p.script.size() && p.script[p.next] == kMail ? kMailPause : 0s);
                if (closes || eof)
                {
                    ++outcome.dropped;
                    drop(p);
                }
                else if (p.next < p.script.size() && p.script[p.next] != kMail)
                {
                    begin(i);
                }
            }
            else if (eof)
            {
                // Closed with or without a request unanswered: asked again on a new connection.
                ++outcome.dropped;
                drop(p);
                if (p.busy)
                {
                    fail(p.account + ": the connection was closed before the answer");
                    begin(i);
                }
            }
        }
    }
    for (auto& p : players)
    {
        outcome.unfinished += p.next < p.script.size() ? 1 : 0;
        if (p.fd >= 0)
        {
            ::close(p.fd);
        }
    }
    ::close(ep);
}

TEST(PlayersLoad, TenThousandKeptAliveGameLikePlayersAreAllServed)
{
    // Each player is a descriptor here and one in the server: take what the system allows.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    int players = kPlayers;
    if (files.rlim_cur < static_cast<rlim_t>(kPlayers + 512))
    {
        players = static_cast<int>(files.rlim_cur) - 512;
        if (players < 1000)
        {
            GTEST_SKIP() << "only " << files.rlim_cur
                         << " open files are allowed here: too few for a load test";
        }
        std::cout << "only " << files.rlim_cur << " open files are allowed: " << players << " players\n";
    }
    RecordProperty("players", players);

    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-load-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The server as it ships: no setting but where it listens and its database.
        ServerProcess server((dir / "server.db").string(), "load-test-token", {});
        ASSERT_GT(server.Port(), 0) << server.ErrorLog();

        std::vector<std::vector<LoadPlayer>> groups(kDrivers);
        auto start = Clock::now();
        for (int i = 0; i < players; ++i)
        {
            LoadPlayer p;
            p.address = DeviceAddress(i);
            p.account = "load-player-" + std::to_string(i);
            p.script = {kAccount, kTime, kPlayer, kPlayerModi, kCareer, kCareerModi};
            p.script.insert(p.script.end(), kMailChecks, kMail);
            p.nextAt = start + kSpread * i / players;
            groups[static_cast<std::size_t>(i % kDrivers)].push_back(std::move(p));
        }
        std::vector<Outcome> outcomes(kDrivers);
        std::vector<std::thread> drivers;
        for (int d = 0; d < kDrivers; ++d)
        {
            drivers.emplace_back([&, d] {
                Drive(groups[static_cast<std::size_t>(d)], server.Port(), start + kGiveUp,
                      outcomes[static_cast<std::size_t>(d)]);
            });
        }
        for (auto& t : drivers)
        {
            t.join();
        }
        Outcome all;
        for (const auto& o : outcomes)
        {
            all.unfinished += o.unfinished;
            all.failures += o.failures;
            all.dropped += o.dropped;
            all.answers += o.answers;
            all.samples.insert(all.samples.end(), o.samples.begin(), o.samples.end());
        }
        std::string samples;
        for (const auto& s : all.samples)
        {
            samples += "\n  " + s;
        }
        EXPECT_EQ(all.unfinished, 0) << "players who did not get every answer";
        EXPECT_EQ(all.failures, 0) << samples;
        EXPECT_EQ(all.dropped, 0) << "kept-alive connections closed by the server";
        EXPECT_EQ(all.answers, players * (6 + kMailChecks));
        EXPECT_EQ(server.Stop(), 0) << server.ErrorLog();
    }
    std::filesystem::remove_all(dir);
}

} // namespace
