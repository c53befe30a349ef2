#pragma once
// The server's HTTP/1.1 front on Boost.Beast over Asio: a pool of threads drives every connection
// through epoll and runs the handlers as requests complete, so a kept-alive connection costs a socket
// and a little memory, never a thread.
//
// What keeps slow or idle clients from crowding out the players: a request must arrive whole within
// its deadline (counted from its first byte, not per receive); a connection waits for its next
// request at most the idle time-out; one client address holds at most a few connections; and once
// the connections are all taken, the one idle the longest is closed to make room.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lapserver {

struct HttpLimits
{
    // Connections open at once; a new one beyond it closes the longest idle one.
    std::size_t maxConnections = 20000;
    // Connections of one client address at once.
    std::size_t perAddress = 32;
    // From a request's first byte to its last.
    std::chrono::milliseconds requestDeadline{10000};
    // A kept-alive connection's wait for its next request (the game asks every 5 seconds).
    std::chrono::milliseconds idleTimeout{60000};
    std::size_t maxBody = 256 * 1024;
    std::size_t maxHeader = 16 * 1024;
    // Threads driving the sockets and running the handlers, which wait on the database: a waiting
    // handler holds only its own thread, the others go on serving every connection. `workers` above
    // 0 runs the handlers on a pool of their own instead, at the cost of two thread hand-overs a
    // request (which halved the throughput on a crowded machine).
    std::size_t ioThreads = 64;
    std::size_t workers = 0;
};

struct HttpRequest
{
    std::string method;
    std::string path;
    // Query and form fields; a name given twice keeps its first value.
    std::unordered_map<std::string, std::string> params;
    // Header names in lower case.
    std::unordered_map<std::string, std::string> headers;
    // The client's address, without its port.
    std::string peer;

    bool has_param(const std::string& name) const { return params.count(name) != 0; }
    std::string get_param_value(const std::string& name) const
    {
        auto it = params.find(name);
        return it == params.end() ? std::string() : it->second;
    }
    std::string get_header_value(const std::string& lowerName) const
    {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct HttpResponse
{
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    void set_content(std::string text, const char* type)
    {
        body = std::move(text);
        contentType = type;
    }
};

using HttpHandler = std::function<void(const HttpRequest&, HttpResponse&)>;

// What the server refused before any handler ran: no route, a body over the limit, a request that
// could not be read.
enum class HttpRefusal
{
    NoRoute,
    TooLarge,
    Malformed,
    Busy,
};
using HttpRefusalHandler = std::function<void(HttpRefusal, const HttpRequest&, HttpResponse&)>;

// Decodes a query string or form body (`a=1&b=x%20y`); '+' is a space.
void ParseForm(const std::string& text, std::unordered_map<std::string, std::string>& into);

class HttpServer
{
  public:
    explicit HttpServer(HttpLimits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void Route(const std::string& method, const std::string& path, HttpHandler handler);
    void OnRefusal(HttpRefusalHandler handler);
    // Binds HOST:PORT (port 0 picks a free one); answers the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); false when nothing was bound.
    bool Run();
    void Stop();

    struct Stats
    {
        std::size_t open = 0;
        std::size_t idle = 0;
        std::size_t refused = 0;
        std::size_t evicted = 0;
    };
    Stats GetStats() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace lapserver
