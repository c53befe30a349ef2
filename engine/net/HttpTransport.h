#pragma once
// The HTTP transport under the game's request runners: transfers start at once, run in the
// background and are collected by polling on the main thread, so completions arrive in the frame
// loop. Tests put a fake transport in its place.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest
{
    std::string method = "GET"; // "GET" or "POST"
    std::string url;            // with its query
    std::string contentType;    // POST only
    std::string body;           // POST only
    // Extra request headers (name, value), e.g. a credential that must stay out of the URL.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResult
{
    std::string error; // empty when the transfer succeeded
    long status = 0;
    std::string body;
};

class HttpTransport
{
  public:
    virtual ~HttpTransport() = default;
    virtual std::uint64_t Start(const HttpRequest& request) = 0;
    virtual void Abort(std::uint64_t id) = 0;
    // The transfers finished since the last poll; never blocks.
    virtual std::vector<std::pair<std::uint64_t, HttpResult>> Poll() = 0;
    virtual std::size_t InFlight() const = 0;
    // The clock time-outs are counted on, in seconds: the wall clock, since a server answers in
    // real time however fast the game is played (a test's fake transport keeps its own).
    virtual double Seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// libcurl's multi interface: one easy handle per transfer, driven without blocking on each poll.
std::unique_ptr<HttpTransport> MakeCurlTransport();

// Percent-encoding of a query or form component (RFC 3986 unreserved characters stay as they are).
std::string UrlEncode(std::string_view text);
// key=value pairs joined by "&", both sides encoded, in the given order.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace engine
