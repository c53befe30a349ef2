// Load on the game server over loopback, against a server in this process with its default settings.
//
// BM_Players: game-like players, each on its own device (its own address of 127/8) and its own
// kept-alive connection: it makes its account, runs the sync chain (clock, main data down and up,
// career down and up) at its start and every 120 s, and checks its mail every 5 s. The players start
// spread over the first minute. Reported: players who waited 60 s or more for an answer (the game
// shows its no-network warning after a minute; must be 0), requests over the game's 10 s time-out,
// p50 and p99.
// BM_SlowClients: the same with 1,000 players while one host holds 1,000 connections that send a
// request a byte a second and another opens 3,000 connections that send nothing.
// BM_SyncChain: 200 players running the chain back to back, for the throughput.
#include "server/GameRequests.h"
#include "server/GameServer.h"
#include "server/TempPostgres.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <random>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace lapserver::testing;

// The players' side of the load: a few threads drive all the players' connections through epoll,
// so the players cost the machine a small share of what they measure (a thread per player made
// hundreds of threads compete with the server's own for the cores, which showed as latency).
constexpr int kDrivers = 4;

// Sums user and system time; `who` picks the whole process (RUSAGE_SELF) or the calling thread
// alone (RUSAGE_THREAD).
double CpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Player
{
    int fd = -1;
    std::string address; // its own device's address
    std::string account;
    std::string secret;
    std::int64_t round = 1;
    std::vector<Step> queue; // what it asks next, in order
    bool busy = false;
    Clock::time_point nextChain, nextMail;
    std::string out;
    std::size_t sent = 0;
    std::string in;
    Clock::time_point started;
    // Back to back: every answer starts the next chain step at once.
    bool flat = false;
    int flatStep = 1;
};

std::string Request(const Player& p, Step step, int port)
{
    return GameRequest(p.account, p.secret, p.round, step, port);
}

struct DriverResult
{
    std::vector<float> latencies;
    std::size_t failures = 0;
    std::size_t overTimeOut = 0;
    std::size_t starved = 0; // players who once waited 60 s or more
    double cpuS = 0;
};

void Drive(std::vector<Player>& players, int port, Clock::time_point end, DriverResult& result)
{
    int ep = epoll_create1(0);
    std::vector<Clock::duration> longestWait(players.size(), Clock::duration::zero());
    auto writeOut = [](Player& p) { SendPending(p.fd, p.out, p.sent); };
    auto begin = [&](std::size_t i) {
        Player& p = players[i];
        if (p.fd < 0)
        {
            p.fd = ConnectFrom(p.address, port, ep, i);
        }
        p.busy = true;
        p.out = Request(p, p.queue.front(), port);
        p.sent = 0;
        p.in.clear();
        p.started = Clock::now();
        writeOut(p);
    };
    auto drop = [&](Player& p) {
        epoll_ctl(ep, EPOLL_CTL_DEL, p.fd, nullptr);
        ::close(p.fd);
        p.fd = -1;
    };
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        if (players[i].flat)
        {
            begin(i);
        }
    }
    std::vector<epoll_event> events(std::max<std::size_t>(1, players.size()));
    while (Clock::now() < end)
    {
        auto now = Clock::now();
        for (std::size_t i = 0; i < players.size(); ++i)
        {
            Player& p = players[i];
            if (p.busy || p.flat)
            {
                if (p.busy)
                {
                    longestWait[i] = std::max(longestWait[i], now - p.started);
                }
                continue;
            }
            if (now >= p.nextChain)
            {
                if (p.secret.empty())
                {
                    p.queue.push_back(kAccount);
                }
                for (Step s : {kTime, kPlayer, kPlayerModi, kCareer, kCareerModi})
                {
                    p.queue.push_back(s);
                }
                p.nextChain = now + 120s;
                p.nextMail = std::max(p.nextMail, now + 5s);
            }
            else if (now >= p.nextMail)
            {
                p.queue.push_back(kMail);
                p.nextMail = now + 5s;
            }
            if (!p.queue.empty())
            {
                begin(i);
            }
        }
        int n = epoll_wait(ep, events.data(), static_cast<int>(events.size()), 10);
        for (int e = 0; e < n; ++e)
        {
            std::size_t i = events[e].data.u64;
            Player& p = players[i];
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
                auto took = Clock::now() - p.started;
                result.latencies.push_back(std::chrono::duration<float, std::milli>(took).count());
                result.overTimeOut += took >= 10s;
                longestWait[i] = std::max(longestWait[i], took);
                result.failures += status != 200;
                if (p.queue.front() == kAccount)
                {
                    p.secret = SecretOf(body);
                }
                p.queue.erase(p.queue.begin());
                if (p.queue.empty())
                {
                    ++p.round;
                }
                p.busy = false;
                if (closes || eof)
                {
                    drop(p);
                }
                if (p.flat)
                {
                    p.queue.push_back(static_cast<Step>(p.flatStep));
                    p.flatStep = p.flatStep == kMail ? kTime : p.flatStep + 1;
                    begin(i);
                }
                else if (!p.queue.empty())
                {
                    begin(i);
                }
            }
            else if (eof)
            {
                // Closed with a request unanswered: asked again on a new connection.
                result.failures += p.busy ? 1 : 0;
                drop(p);
                if (p.busy)
                {
                    begin(i);
                }
            }
        }
    }
    auto now = Clock::now();
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        if (players[i].busy)
        {
            longestWait[i] = std::max(longestWait[i], now - players[i].started);
        }
        result.starved += longestWait[i] >= 60s ? 1 : 0;
        if (players[i].fd >= 0)
        {
            ::close(players[i].fd);
        }
    }
    ::close(ep);
    result.cpuS = CpuSeconds(RUSAGE_THREAD);
}

// Connections from one host that never finish a request: `trickle` send one a byte a second, the
// others send nothing; each is opened again a second after the server closes it.
void Attack(const std::string& from, int count, bool trickle, int port, Clock::time_point end,
            std::atomic<std::size_t>& reopened)
{
    int ep = epoll_create1(0);
    std::vector<int> fds(static_cast<std::size_t>(count), -1);
    std::vector<Clock::time_point> reopenAt(fds.size(), Clock::now());
    const std::string request =
        "GET /time HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(200, 's') + "\r\n\r\n";
    std::vector<std::size_t> at(fds.size(), 0);
    auto nextByte = Clock::now();
    std::vector<epoll_event> events(fds.size());
    char buffer[4096];
    while (Clock::now() < end)
    {
        auto now = Clock::now();
        for (std::size_t i = 0; i < fds.size(); ++i)
        {
            if (fds[i] < 0 && now >= reopenAt[i])
            {
                fds[i] = ConnectFrom(from, port, ep, i);
                at[i] = 0;
                ++reopened;
            }
        }
        int n = epoll_wait(ep, events.data(), static_cast<int>(events.size()), 50);
        for (int e = 0; e < n; ++e)
        {
            auto i = events[e].data.u64;
            if (fds[i] < 0)
            {
                continue;
            }
            ssize_t got = 0;
            while ((got = ::recv(fds[i], buffer, sizeof buffer, 0)) > 0)
            {
            }
            if (got == 0 || (events[e].events & (EPOLLERR | EPOLLHUP | EPOLLRDHUP)))
            {
                epoll_ctl(ep, EPOLL_CTL_DEL, fds[i], nullptr);
                ::close(fds[i]);
                fds[i] = -1;
                reopenAt[i] = Clock::now() + 1s;
            }
        }
        if (trickle && Clock::now() >= nextByte)
        {
            nextByte += 1s;
            for (std::size_t i = 0; i < fds.size(); ++i)
            {
                if (fds[i] >= 0)
                {
                    ::send(fds[i], request.data() + (at[i]++ % request.size()), 1, MSG_NOSIGNAL);
                }
            }
        }
    }
    for (int fd : fds)
    {
        if (fd >= 0)
        {
            ::close(fd);
        }
    }
    ::close(ep);
}

struct LoadResult
{
    DriverResult players;
    double seconds = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    double processCpuS = 0;
    lapserver::HttpServer::Stats server;
    std::size_t attackReopened = 0;
};

// The players' side, in a process of its own: a process may hold only so many descriptors, and
// 10,000 players' connections on both ends would not fit in one. Answers the merged results.
DriverResult RunPlayers(int port, int playerCount, std::chrono::seconds duration, bool flat, bool attack,
                        std::size_t& reopenedOut)
{
    std::mt19937 random(7);
    std::vector<std::vector<Player>> groups(kDrivers);
    auto start = Clock::now();
    for (int i = 0; i < playerCount; ++i)
    {
        Player p;
        p.address = DeviceAddress(i);
        p.account = "bench-player-" + std::to_string(i);
        p.flat = flat;
        // Game-like players start spread over the first minute; back-to-back ones all at once.
        p.nextChain = start + (flat ? 0ms : std::chrono::milliseconds(random() % 60000));
        p.nextMail = p.nextChain + 5s;
        if (flat)
        {
            p.queue = {kAccount};
        }
        groups[static_cast<std::size_t>(i % kDrivers)].push_back(std::move(p));
    }
    std::vector<DriverResult> results(kDrivers);
    auto end = start + duration;
    std::vector<std::thread> threads;
    for (int d = 0; d < kDrivers; ++d)
    {
        threads.emplace_back([&, d] {
            Drive(groups[static_cast<std::size_t>(d)], port, end, results[static_cast<std::size_t>(d)]);
        });
    }
    std::atomic<std::size_t> reopened{0};
    if (attack)
    {
        threads.emplace_back([&] { Attack("127.0.0.2", 1000, true, port, end, reopened); });
        threads.emplace_back([&] { Attack("127.0.0.3", 3000, false, port, end, reopened); });
    }
    for (auto& t : threads)
    {
        t.join();
    }
    reopenedOut = reopened;
    DriverResult all;
    for (auto& d : results)
    {
        all.latencies.insert(all.latencies.end(), d.latencies.begin(), d.latencies.end());
        all.failures += d.failures;
        all.overTimeOut += d.overTimeOut;
        all.starved += d.starved;
    }
    all.cpuS = CpuSeconds(RUSAGE_SELF);
    return all;
}

bool WriteAll(int fd, const void* data, std::size_t n)
{
    const char* p = static_cast<const char*>(data);
    while (n > 0)
    {
        ssize_t w = ::write(fd, p, n);
        if (w <= 0)
        {
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t n)
{
    char* p = static_cast<char*>(data);
    while (n > 0)
    {
        ssize_t r = ::read(fd, p, n);
        if (r <= 0)
        {
            return false;
        }
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

LoadResult DriveLoad(const std::string& db, int playerCount, std::chrono::seconds duration, bool flat,
                     bool attack)
{
    int toPlayers[2], fromPlayers[2];
    if (pipe(toPlayers) != 0 || pipe(fromPlayers) != 0)
    {
        return {};
    }
    // Forked before the server starts any thread.
    pid_t child = fork();
    if (child == 0)
    {
        int port = 0;
        ReadAll(toPlayers[0], &port, sizeof port);
        std::size_t reopened = 0;
        DriverResult r = RunPlayers(port, playerCount, duration, flat, attack, reopened);
        std::size_t counts[] = {r.latencies.size(), r.failures, r.overTimeOut, r.starved, reopened};
        WriteAll(fromPlayers[1], counts, sizeof counts);
        WriteAll(fromPlayers[1], &r.cpuS, sizeof r.cpuS);
        WriteAll(fromPlayers[1], r.latencies.data(), r.latencies.size() * sizeof(float));
        _exit(0);
    }
    ::close(toPlayers[0]);
    ::close(fromPlayers[1]);
    // Each connection is a descriptor: take as many as the system lets this process have.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    LoadResult r;
    {
        lapserver::GameStore store(lapserver::OpenDatabase(db));
        lapserver::GameServer server(store, lapserver::ServerOptions{});
        int port = server.Bind("127.0.0.1", 0);
        std::thread serving([&] { server.Listen(); });
        double cpuBefore = CpuSeconds(RUSAGE_SELF);
        auto start = Clock::now();
        WriteAll(toPlayers[1], &port, sizeof port);
        std::size_t counts[5] = {};
        if (ReadAll(fromPlayers[0], counts, sizeof counts) &&
            ReadAll(fromPlayers[0], &r.players.cpuS, sizeof(double)))
        {
            r.players.latencies.resize(counts[0]);
            ReadAll(fromPlayers[0], r.players.latencies.data(), counts[0] * sizeof(float));
            r.players.failures = counts[1];
            r.players.overTimeOut = counts[2];
            r.players.starved = counts[3];
            r.attackReopened = counts[4];
        }
        r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        r.processCpuS = CpuSeconds(RUSAGE_SELF) - cpuBefore;
        r.server = server.Stats();
        server.Stop();
        serving.join();
    }
    ::close(toPlayers[1]);
    ::close(fromPlayers[0]);
    waitpid(child, nullptr, 0);

    std::vector<float>& all = r.players.latencies;
    if (!all.empty())
    {
        auto at = [&](double q) {
            auto k = static_cast<std::size_t>(q * static_cast<double>(all.size() - 1));
            std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k), all.end());
            return static_cast<double>(all[k]);
        };
        r.p50Ms = at(0.50);
        r.p99Ms = at(0.99);
    }
    return r;
}

void Report(benchmark::State& state, int players, const LoadResult& r)
{
    state.counters["players"] = players;
    state.counters["starved_60s"] = static_cast<double>(r.players.starved);
    state.counters["over_10s"] = static_cast<double>(r.players.overTimeOut);
    state.counters["failures"] = static_cast<double>(r.players.failures);
    state.counters["requests"] = static_cast<double>(r.players.latencies.size());
    state.counters["requests_per_s"] = static_cast<double>(r.players.latencies.size()) / r.seconds;
    state.counters["p50_ms"] = r.p50Ms;
    state.counters["p99_ms"] = r.p99Ms;
    state.counters["players_cpu_s"] = r.players.cpuS;
    state.counters["server_cpu_s"] = r.processCpuS;
    state.counters["refused"] = static_cast<double>(r.server.refused);
    state.counters["evicted"] = static_cast<double>(r.server.evicted);
    if (r.attackReopened > 0)
    {
        state.counters["attack_reopened"] = static_cast<double>(r.attackReopened);
    }
}

// A fresh database per run: a SQLite file in a temporary folder, or a database of a throw-away
// PostgreSQL cluster (fsync on, as production runs), started once.
std::string FreshDatabase(bool postgres, benchmark::State& state)
{
    if (postgres)
    {
        static lapserver::testing::TempPostgres pg(true);
        if (pg.Url().empty())
        {
            state.SkipWithError(("PostgreSQL cannot start here: " + pg.Why()).c_str());
            return {};
        }
        return pg.FreshDatabaseUrl();
    }
    static int runs = 0;
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-server-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return (dir / ("server-" + std::to_string(++runs) + ".db")).string();
}

// Arguments: players, store (0 SQLite, 1 PostgreSQL), seconds.
void BM_Players(benchmark::State& state)
{
    int players = static_cast<int>(state.range(0));
    std::string db = FreshDatabase(state.range(1) != 0, state);
    if (db.empty())
    {
        return;
    }
    for (auto _ : state)
    {
        Report(state, players, DriveLoad(db, players, std::chrono::seconds(state.range(2)), false, false));
    }
}

void BM_SlowClients(benchmark::State& state)
{
    std::string db = FreshDatabase(state.range(0) != 0, state);
    if (db.empty())
    {
        return;
    }
    for (auto _ : state)
    {
        Report(state, 1000, DriveLoad(db, 1000, std::chrono::seconds(state.range(1)), false, true));
    }
}

void BM_SyncChain(benchmark::State& state)
{
    std::string db = FreshDatabase(state.range(0) != 0, state);
    if (db.empty())
    {
        return;
    }
    for (auto _ : state)
    {
        Report(state, 200, DriveLoad(db, 200, 5s, true, false));
    }
}

// Career reads (the ranking place) with many accounts, straight on the store from 16 threads for
// 5 s; the rebuild of the ranking is timed too. Arguments: accounts, store (0 SQLite, 1 PostgreSQL).
void BM_CareerReads(benchmark::State& state)
{
    const auto accounts = state.range(0);
    bool postgres = state.range(1) != 0;
    std::string db = FreshDatabase(postgres, state);
    if (db.empty())
    {
        return;
    }
    lapserver::GameStore store(lapserver::OpenDatabase(db));
    {
        // Incomes of one to twelve digits, spread, many of them shared.
        auto conn = lapserver::OpenDatabase(db)->Open();
        std::string income = "CAST((g * 7919) % 1000000000007 AS TEXT)";
        std::string rows = postgres ? "SELECT g FROM generate_series(1, CAST($1 AS BIGINT)) g"
                                    : "WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE "
                                      "g < $1) SELECT g FROM s";
        conn->Query("INSERT INTO accounts (id_account, created, career_time, income_total, income_len) SELECT"
                    " 'acct-' || g, 0, 1, " +
                        income + ", LENGTH(" + income + ") FROM (" + rows + ") AS n",
                    {static_cast<std::int64_t>(accounts)});
        if (postgres)
        {
            conn->Query("ANALYZE accounts");
        }
    }
    auto rebuildStart = Clock::now();
    store.RefreshRanks(1, 0);
    double rebuildS = std::chrono::duration<double>(Clock::now() - rebuildStart).count();
    for (auto _ : state)
    {
        std::vector<std::vector<float>> latencies(16);
        std::vector<std::thread> readers;
        auto end = Clock::now() + 5s;
        for (int t = 0; t < 16; ++t)
        {
            readers.emplace_back([&, t] {
                std::mt19937 random(static_cast<unsigned>(t));
                while (Clock::now() < end)
                {
                    auto started = Clock::now();
                    auto career = store.GetCareer("acct-" + std::to_string(1 + random() % accounts));
                    benchmark::DoNotOptimize(career);
                    latencies[static_cast<std::size_t>(t)].push_back(
                        std::chrono::duration<float, std::milli>(Clock::now() - started).count());
                }
            });
        }
        for (auto& t : readers)
        {
            t.join();
        }
        std::vector<float> all;
        for (auto& l : latencies)
        {
            all.insert(all.end(), l.begin(), l.end());
        }
        std::sort(all.begin(), all.end());
        state.counters["reads_per_s"] = static_cast<double>(all.size()) / 5.0;
        state.counters["p50_ms"] = all.empty() ? 0 : all[all.size() / 2];
        state.counters["p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
        state.counters["rank_rebuild_s"] = rebuildS;
        state.counters["accounts"] = static_cast<double>(accounts);
    }
}

// Seconds of a game-like run: over a minute, so a player kept waiting that long shows.
constexpr int kRunSeconds = 70;

BENCHMARK(BM_Players)
    ->ArgsProduct({{200, 1000, 10000}, {0, 1}, {kRunSeconds}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_SlowClients)
    ->Args({0, kRunSeconds})
    ->Args({1, kRunSeconds})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_CareerReads)
    ->ArgsProduct({{200000, 1000000}, {0, 1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_SyncChain)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
