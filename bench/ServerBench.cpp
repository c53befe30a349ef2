// Load on the game server over loopback: 200 simulated players, each running the game's full sync
// chain (clock, main data down and up, career down and up, new-mail check) as fast as answers come.
// Reports requests per second and the 99th-percentile latency for each store.
#include "server/GameServer.h"
#include "server/TempPostgres.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sys/resource.h>
#include <thread>

namespace {

constexpr int kPlayers = 200;
constexpr auto kDuration = std::chrono::seconds(5);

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

double CpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

LoadResult DriveLoad(const std::string& db)
{
    lapserver::GameStore store(lapserver::OpenDatabase(db));
    lapserver::ServerOptions options;
    options.threads = kPlayers + 16;
    lapserver::GameServer server(store, options);
    int port = server.Bind("127.0.0.1", 0);
    std::thread serving([&] { server.Listen(); });

    std::atomic<bool> stop{false};
    std::vector<std::vector<float>> latencies(kPlayers);
    std::vector<std::size_t> failures(kPlayers, 0);
    std::vector<double> playerCpu(kPlayers, 0);
    double processCpuBefore = CpuSeconds(RUSAGE_SELF);
    std::vector<std::thread> players;
    auto start = std::chrono::steady_clock::now();
    for (int p = 0; p < kPlayers; ++p)
    {
        players.emplace_back([&, p] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            std::string account = "bench-player-" + std::to_string(p);
            auto& lat = latencies[p];
            auto timed = [&](auto&& request) {
                auto t0 = std::chrono::steady_clock::now();
                auto res = request();
                auto t1 = std::chrono::steady_clock::now();
                lat.push_back(std::chrono::duration<float, std::milli>(t1 - t0).count());
                if (!res || res->status != 200)
                {
                    ++failures[p];
                }
            };
            for (std::int64_t round = 1; !stop.load(std::memory_order_relaxed); ++round)
            {
                std::string version = std::to_string(1700000000 + round);
                timed([&] { return client.Get("/time"); });
                timed([&] {
                    return client.Get("/player", httplib::Params{{"id_account", account}, {"task", "1"}},
                                      httplib::Headers{});
                });
                timed([&] {
                    return client.Post(
                        "/playerModi",
                        httplib::Params{{"id_account", account},
                                        {"time_update", version},
                                        {"nickname", "Bench"},
                                        {"level", "12"},
                                        {"exp", "340"},
                                        {"coin", "123456789012345678901234567890"},
                                        {"diamond", "250"},
                                        {"money", "7"},
                                        {"task", R"({"state":{"1":3,"2":1},"acquire":{"1":1}})"}});
                });
                timed([&] {
                    return client.Get("/career", httplib::Params{{"id_account", account}},
                                      httplib::Headers{});
                });
                timed([&] {
                    return client.Post("/careerModi",
                                       httplib::Params{{"id_account", account},
                                                       {"time_update", version},
                                                       {"income_total", std::to_string(round * 1000 + p)},
                                                       {"badge", "3"}});
                });
                timed([&] {
                    return client.Get("/emailSearch",
                                      httplib::Params{{"id_account", account}, {"filter", "3"}},
                                      httplib::Headers{});
                });
            }
            playerCpu[p] = CpuSeconds(RUSAGE_THREAD);
        });
    }
    std::this_thread::sleep_for(kDuration);
    stop = true;
    for (auto& t : players)
    {
        t.join();
    }
    auto end = std::chrono::steady_clock::now();
    double processCpu = CpuSeconds(RUSAGE_SELF) - processCpuBefore;
    server.Stop();
    serving.join();

    LoadResult r;
    std::vector<float> all;
    for (int p = 0; p < kPlayers; ++p)
    {
        all.insert(all.end(), latencies[p].begin(), latencies[p].end());
        r.failures += failures[p];
    }
    r.requests = all.size();
    for (double c : playerCpu)
    {
        r.playersCpuS += c;
    }
    r.serverCpuS = processCpu - r.playersCpuS;
    r.seconds = std::chrono::duration<double>(end - start).count();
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

BENCHMARK(BM_SyncChainSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SyncChainPostgres)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
