#pragma once
// The game's HTTP endpoints over cpp-httplib. Every answer but "/time" is the envelope
// {"code":N,"result":...,"msg":"..."}; bad input gets a non-zero code and a message that says what.
#include "server/GameStore.h"

#include <functional>
#include <httplib.h>

namespace lapserver {

struct ServerOptions
{
    // Guards the operator endpoints; empty switches them off. Never logged.
    std::string adminToken;
    std::size_t threads = 256;
    // The server clock in epoch seconds; tests replace it.
    std::function<std::int64_t()> clock;
};

class GameServer
{
  public:
    GameServer(GameStore& store, ServerOptions options);
    // Binds HOST:PORT (port 0 picks a free one) and returns the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); returns false when serving failed.
    bool Listen();
    void Stop();

  private:
    void Routes();
    std::int64_t Now() const;

    GameStore& m_store;
    ServerOptions m_options;
    httplib::Server m_http;
    socket_t m_listenSocket = INVALID_SOCKET;
};

} // namespace lapserver
