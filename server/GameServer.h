#pragma once
// The game's HTTP endpoints. Every answer but "/time" is the envelope
// {"code":N,"result":...,"msg":"..."}; bad input gets a non-zero code and a message that says what.
#include "server/GameStore.h"
#include "server/HttpServer.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace lapserver {

struct ServerOptions
{
    // Guards the operator endpoints; empty switches them off. Never logged.
    std::string adminToken;
    HttpLimits limits;
    // New accounts one client address may make in an hour.
    double accountsPerHour = 20;
    // How old the ranking places may grow before a process rebuilds them.
    std::int64_t rankRefreshSeconds = 60;
    // The server clock in epoch seconds; tests replace it. Unset: the database's clock where the
    // store has a shared one (PostgreSQL), else this machine's.
    std::function<std::int64_t()> clock;
};

class GameServer
{
  public:
    GameServer(GameStore& store, ServerOptions options);
    ~GameServer();
    // Binds HOST:PORT (port 0 picks a free one) and returns the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); returns false when serving failed.
    bool Listen();
    void Stop();
    HttpServer::Stats Stats() const { return m_http.GetStats(); }

  private:
    void Routes();
    std::int64_t Now();
    // True while the address may make another account (and counts this one).
    bool TakeAccountToken(const std::string& peer);
    void RefreshRanksLoop();

    GameStore& m_store;
    ServerOptions m_options;
    HttpServer m_http;
    struct Bucket
    {
        double tokens = 0;
        std::chrono::steady_clock::time_point at;
    };
    std::mutex m_bucketsMutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    std::mutex m_stopMutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
};

} // namespace lapserver
