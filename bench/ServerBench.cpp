// Load on the game server over loopback: 200 simulated players, each running the game's full sync
// chain (clock, main data down and up, career down and up, new-mail check) as fast as answers come,
// each over its own keep-alive connection.
// Reports requests per second and the 99th-percentile latency for each store.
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
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs the game server inside this process and loads it with simulated players whose sockets are
// driven by a few epoll threads. A player has one request in flight at a time: it is built, sent,
// its answer awaited in full and timed, and then the next step of the chain begins. Each driver
// thread works on its own group of players and its own result and shares only the stop flag, so
// nothing is locked; the results are merged after the threads are joined. The benchmarks differ in
// the database they hand to the load.
constexpr int kPlayers = 200;
constexpr auto kDuration = std::chrono::seconds(5);

// Outcome of one load run. An answer with a status other than 200 is in both requests and
// failures, while a dropped connection is in failures alone, so subtracting one from the other
// does not give the good answers.
struct LoadResult
{
    std::size_t requests = 0;
    std::size_t failures = 0;
    double seconds = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    // CPU time of the simulated players and of the rest of the process (the server): players that
    // take much of it leave the server less, which shows as latency.
    double playersCpuS = 0;
    double serverCpuS = 0;
};

// Sums user and system time; `who` picks the whole process (RUSAGE_SELF) or the calling thread
// alone (RUSAGE_THREAD).
double CpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The players' side of the load: a few threads drive all the players' connections through epoll,
// so the players cost the machine a small share of what they measure (a thread per player made
// hundreds of threads compete with the server's own for the cores, which showed as latency).
constexpr int kDrivers = 4;

// Joins the fields as key=value pairs with & between them and percent-encodes the bytes outside
// letters, digits and - _ . ~, so the JSON in `task` survives: { is byte 7B and goes out as %7B.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const auto& [key, value] : fields)
    {
        if (!out.empty())
        {
            out += '&';
        }
        for (const std::string* part : {&key, &value})
        {
            for (unsigned char c : *part)
            {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
                {
                    out += static_cast<char>(c);
                }
                else
                {
                    out += '%';
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
            }
            if (part == &key)
            {
                out += '=';
            }
        }
    }
    return out;
}

// One simulated player: its connection and where it stands in the sync chain.
struct Player
{
    int fd = -1;
    bool connecting = false;
    std::string account;
    // Counts passes through the chain; Request derives the version and the income from it, so each
    // pass uploads newer values.
    std::int64_t round = 1;
    int step = 0;
    std::string out;
    std::size_t sent = 0;
    std::string in;
    std::chrono::steady_clock::time_point started;
};

// Must match the cases in Request: steps run from 0 to 5, and the default case serves 5.
constexpr int kChainSteps = 6;

std::string Request(const Player& p, int port)
{
    // Both uploads of a round carry the same version, and the next round's is one higher: round 1
    // gives 1700000001, round 2 gives 1700000002.
    std::string version = std::to_string(1700000000 + p.round);
    std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    auto get = [&](const std::string& path, const std::string& query) {
        return "GET " + path + (query.empty() ? "" : "?" + query) + " HTTP/1.1\r\n" + host + "\r\n";
    };
    auto post = [&](const std::string& path, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\n" + host +
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    switch (p.step)
    {
    case 0:
        return get("/time", "");
    case 1:
        return get("/player", FormEncode({{"id_account", p.account}, {"task", "1"}}));
    case 2:
        return post("/playerModi", FormEncode({{"id_account", p.account},
                                               {"time_update", version},
                                               {"nickname", "Bench"},
                                               {"level", "12"},
                                               {"exp", "340"},
                                               {"coin", "123456789012345678901234567890"},
                                               {"diamond", "250"},
                                               {"money", "7"},
                                               {"task", R"({"state":{"1":3,"2":1},"acquire":{"1":1}})"}}));
    case 3:
        return get("/career", FormEncode({{"id_account", p.account}}));
    case 4:
        return post("/careerModi", FormEncode({{"id_account", p.account},
                                               {"time_update", version},
                                               {"income_total", std::to_string(p.round * 1000)},
                                               {"badge", "3"}}));
    default:
        return get("/emailSearch", FormEncode({{"id_account", p.account}, {"filter", "3"}}));
    }
}

// A whole answer in `in`: its status and whether the server closes the connection after it; false
// while more bytes are due.
bool Answer(const std::string& in, int& status, bool& closes, std::size_t& length)
{
    auto head = in.find("\r\n\r\n");
    if (head == std::string::npos)
    {
        return false;
    }
    std::string lower = in.substr(0, head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::size_t body = 0;
    if (auto at = lower.find("\r\ncontent-length:"); at != std::string::npos)
    {
        // Skips the 17 characters of the line break and the name with its colon; strtoul passes
        // over the blank after it. Without this header the body counts as empty.
        body = std::strtoul(lower.c_str() + at + 17, nullptr, 10);
    }
    // With the blank line found at 80 and a body of 20 bytes, the answer is whole at 80 + 4 + 20 =
    // 104 bytes.
    length = head + 4 + body;
    if (in.size() < length)
    {
        return false;
    }
    status = in.size() > 12 ? std::atoi(in.c_str() + 9) : 0;
    closes = lower.find("\r\nconnection: close") != std::string::npos;
    return true;
}

struct DriverResult
{
    std::vector<float> latencies;
    std::size_t failures = 0;
    double cpuS = 0;
};

// Event loop of one driver thread. The epoll data holds a player's index, so a connection can be
// replaced without touching the player's place in the chain. A player whose connection drops
// repeats the same step, because `step` moves on only after a complete answer.
void Drive(std::vector<Player>& players, int port, const std::atomic<bool>& stop, DriverResult& result)
{
    int ep = epoll_create1(0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto open = [&](std::size_t i) {
        Player& p = players[i];
        p.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int one = 1;
        setsockopt(p.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        p.connecting = connect(p.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0;
        epoll_event ev{};
        // Edge-triggered: a connected socket is always writable, and reads drain to EAGAIN.
        ev.events = EPOLLIN | EPOLLOUT | EPOLLET;
        ev.data.u64 = i;
        epoll_ctl(ep, EPOLL_CTL_ADD, p.fd, &ev);
    };
    // Prepares the current step's request and starts its clock but sends nothing. On a new
    // connection the measured time therefore includes what is left of the handshake.
    auto begin = [&](Player& p) {
        p.out = Request(p, port);
        p.sent = 0;
        p.in.clear();
        p.started = std::chrono::steady_clock::now();
    };
    auto writeOut = [&](Player& p) {
        while (p.sent < p.out.size())
        {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return, where
            // SIGPIPE would end the process.
            ssize_t n = ::send(p.fd, p.out.data() + p.sent, p.out.size() - p.sent, MSG_NOSIGNAL);
            // A full socket buffer ends up here too; `sent` keeps the position and the next
            // EPOLLOUT continues from it.
            if (n <= 0)
            {
                return;
            }
            p.sent += static_cast<std::size_t>(n);
        }
    };
    auto reconnect = [&](std::size_t i) {
        epoll_ctl(ep, EPOLL_CTL_DEL, players[i].fd, nullptr);
        ::close(players[i].fd);
        open(i);
    };
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        open(i);
        begin(players[i]);
    }
    std::vector<epoll_event> events(players.size());
    char buffer[16384];
    while (!stop.load(std::memory_order_relaxed))
    {
        // The 50 ms limit lets the loop see `stop` even when no socket has news.
        int n = epoll_wait(ep, events.data(), static_cast<int>(events.size()), 50);
        for (int e = 0; e < n; ++e)
        {
            std::size_t i = events[e].data.u64;
            Player& p = players[i];
            if (events[e].events & (EPOLLERR | EPOLLHUP))
            {
                ++result.failures;
                reconnect(i);
                begin(p);
                continue;
            }
            if (events[e].events & EPOLLOUT)
            {
                p.connecting = false;
                writeOut(p);
            }
            if (!(events[e].events & EPOLLIN))
            {
                continue;
            }
            ssize_t got = 0;
            while ((got = ::recv(p.fd, buffer, sizeof buffer, 0)) > 0)
            {
                p.in.append(buffer, static_cast<std::size_t>(got));
            }
            int status = 0;
            bool closes = false;
            std::size_t length = 0;
            // Tested before got == 0, so an answer that arrives together with the close still
            // counts as answered.
            if (Answer(p.in, status, closes, length))
            {
                auto now = std::chrono::steady_clock::now();
                result.latencies.push_back(std::chrono::duration<float, std::milli>(now - p.started).count());
                result.failures += status != 200;
                if (++p.step == kChainSteps)
                {
                    p.step = 0;
                    ++p.round;
                }
                if (closes)
                {
                    reconnect(i);
                }
                begin(p);
                if (!closes)
                {
                    // A socket that stayed writable gives no new EPOLLOUT edge by itself, so the
                    // next request has to be sent here. After a reconnect the new socket's first
                    // EPOLLOUT sends it.
                    writeOut(p);
                }
            }
            else if (got == 0)
            {
                // Closed before the whole answer came.
                ++result.failures;
                reconnect(i);
                begin(p);
            }
        }
    }
    for (auto& p : players)
    {
        ::close(p.fd);
    }
    ::close(ep);
    // RUSAGE_THREAD covers the calling thread only, so it has to be read here, before the thread
    // ends.
    result.cpuS = CpuSeconds(RUSAGE_THREAD);
}

// Runs one load of kDuration against a new server on the given database and merges the drivers'
// results. The drivers are joined before the server stops, so the shutdown cuts no request short
// and adds no failures.
LoadResult DriveLoad(const std::string& db)
{
    lapserver::GameStore store(lapserver::OpenDatabase(db));
    lapserver::ServerOptions options;
    options.threads = kPlayers + 16;
    lapserver::GameServer server(store, options);
    // Port 0 lets the system choose a free one, and binding before the serving thread starts means
    // the port is known when the drivers connect.
    int port = server.Bind("127.0.0.1", 0);
    std::thread serving([&] { server.Listen(); });

    std::atomic<bool> stop{false};
    std::vector<std::vector<Player>> groups(kDrivers);
    for (int p = 0; p < kPlayers; ++p)
    {
        Player player;
        player.account = "bench-player-" + std::to_string(p);
        groups[p % kDrivers].push_back(std::move(player));
    }
    std::vector<DriverResult> results(kDrivers);
    double processCpuBefore = CpuSeconds(RUSAGE_SELF);
    std::vector<std::thread> drivers;
    auto start = std::chrono::steady_clock::now();
    for (int d = 0; d < kDrivers; ++d)
    {
        // `d` is copied because the loop changes it while the thread may still be starting; the
        // vectors already have their final size, so references into them hold.
        drivers.emplace_back([&, d] { Drive(groups[d], port, stop, results[d]); });
    }
    std::this_thread::sleep_for(kDuration);
    stop = true;
    for (auto& t : drivers)
    {
        t.join();
    }
    auto end = std::chrono::steady_clock::now();
    double processCpu = CpuSeconds(RUSAGE_SELF) - processCpuBefore;
    server.Stop();
    serving.join();

    LoadResult r;
    std::vector<float> all;
    for (auto& d : results)
    {
        all.insert(all.end(), d.latencies.begin(), d.latencies.end());
        r.failures += d.failures;
        r.playersCpuS += d.cpuS;
    }
    r.requests = all.size();
    // What the process used beyond the driver threads. RUSAGE_SELF covers this process alone, so
    // the work of PostgreSQL's own processes isn't in it.
    r.serverCpuS = processCpu - r.playersCpuS;
    r.seconds = std::chrono::duration<double>(end - start).count();
    if (!all.empty())
    {
        // Takes the element at rank q * (n - 1), rounded down: with 10 latencies the median is
        // index 4 and the 99th percentile index 8. nth_element puts just that element in its
        // sorted place, which is cheaper than a full sort and works whatever order the previous
        // call left.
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

void Report(benchmark::State& state, const LoadResult& r)
{
    state.counters["requests_per_s"] = static_cast<double>(r.requests) / r.seconds;
    state.counters["p50_ms"] = r.p50Ms;
    state.counters["p99_ms"] = r.p99Ms;
    state.counters["failures"] = static_cast<double>(r.failures);
    state.counters["players"] = kPlayers;
    state.counters["players_cpu_s"] = r.playersCpuS;
    state.counters["server_cpu_s"] = r.serverCpuS;
}

void BM_SyncChainSqlite(benchmark::State& state)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-server-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (auto _ : state)
    {
        Report(state, DriveLoad((dir / "server.db").string()));
    }
    std::filesystem::remove_all(dir);
}

// Argument 1: the cluster flushes every commit to disk (fsync on), as a production one does; 0: it
// does not, so the figures show the server and not this machine's disk.
void BM_SyncChainPostgres(benchmark::State& state)
{
    lapserver::testing::TempPostgres pg(state.range(0) != 0);
    if (pg.Url().empty())
    {
        state.SkipWithError(("PostgreSQL cannot start here: " + pg.Why()).c_str());
        return;
    }
    std::string url = pg.FreshDatabaseUrl();
    for (auto _ : state)
    {
        Report(state, DriveLoad(url));
    }
}

// One iteration is a whole five-second load run. Real time is used because the work is done by
// other threads while this one sleeps.
BENCHMARK(BM_SyncChainSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SyncChainPostgres)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
