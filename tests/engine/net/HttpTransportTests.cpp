// The transport against a small HTTP server on a loopback port, and the encoders the request
// runners build queries and forms with.
#include "engine/net/HttpTransport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

TEST(HttpEncode, KeepsUnreservedCharactersAndEncodesEveryOtherByte)
{
    struct Case
    {
        const char* text;
        const char* encoded;
    };
    // Letters, digits and the four marks - _ . ~ stay as they are; a space becomes %20, not a plus
    // sign.
    const Case cases[] = {
        {"Az09-_.~", "Az09-_.~"},     {"a b", "a%20b"},
        {"1+1=2&x", "1%2B1%3D2%26x"}, {"\xE2\x82\xAC", "%E2%82%AC"}, // the euro sign, byte by byte
        {"/?#%", "%2F%3F%23%25"},     {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(engine::UrlEncode(c.text), c.encoded) << c.text;
    }
    // The length is given because a plain C string would end at the zero byte and lose the b.
    EXPECT_EQ(engine::UrlEncode(std::string("a\0b", 3)), "a%00b");
    // Names and values are both encoded, so the & inside a&b cannot be taken for a separator. The
    // pairs keep their order, and an empty value keeps its equals sign.
    EXPECT_EQ(engine::FormEncode({{"name", "Ann Lee"}, {"a&b", "c=d"}, {"empty", ""}}),
              "name=Ann%20Lee&a%26b=c%3Dd&empty=");
    EXPECT_EQ(engine::FormEncode({}), "");
}

// Answers each connection from a table of path -> (status, body), after reading the whole request;
// keeps the last request it read. A path "/slow" is answered only when the test lets it.
class LoopbackServer
{
  public:
    LoopbackServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        addr.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(m_listen, 8);
        socklen_t len = sizeof(addr);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started last, when the socket already listens and the port is known. A client may
        // connect as soon as the constructor returns, and waits in the queue until Serve accepts
        // it.
        m_thread = std::thread([this] { Serve(); });
    }
    // Both flags are set before the join: m_stop ends the loop and m_release frees an answer held
    // for /slow. Shutting the socket down ends a waiting accept, so the thread can finish before
    // the members it uses are destroyed.
    ~LoopbackServer()
    {
        m_stop = true;
        m_release = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    std::string LastRequest()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }
    // Stays set for the rest of the server's life, so later requests for /slow are answered at
    // once.
    void ReleaseSlow() { m_release = true; }

  private:
    // Runs on the server's own thread and takes one connection at a time, so a held /slow also
    // holds up each connection after it.
    void Serve()
    {
        while (!m_stop)
        {
            int c = ::accept(m_listen, nullptr, nullptr);
            if (c < 0)
            {
                return;
            }
            std::string request = ReadRequest(c);
            {
                // Stored before the answer is sent, so a test that has its answer can already read
                // the request that led to it.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_last = request;
            }
            // The path lies between the first space and the next space or question mark: "GET
            // /user/info?id=a%20b HTTP/1.1" gives "/user/info".
            std::string path = request.substr(request.find(' ') + 1);
            path = path.substr(0, path.find_first_of(" ?"));
            int status = 200;
            std::string body = "answer for " + path;
            if (path == "/missing")
            {
                status = 404;
                body = "{\"code\":404,\"message\":\"no such thing\"}";
            }
            else if (path == "/slow")
            {
                while (!m_release)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            // The length tells the client where the body ends, and Connection: close says that the
            // socket serves no second request.
            std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                 " X\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    // TCP may deliver a request in pieces, so this reads on until the headers are complete and
    // then until the body is too. If the client closes or recv fails, it returns what has come so
    // far.
    static std::string ReadRequest(int c)
    {
        std::string in;
        char buf[4096];
        // The full size of the request in bytes; npos means the end of the headers has not been
        // seen yet.
        size_t need = std::string::npos;
        while (need == std::string::npos || in.size() < need)
        {
            ssize_t n = ::recv(c, buf, sizeof(buf), 0);
            if (n <= 0)
            {
                break;
            }
            in.append(buf, static_cast<size_t>(n));
            size_t end = in.find("\r\n\r\n");
            if (end != std::string::npos && need == std::string::npos)
            {
                size_t length = 0;
                size_t at = in.find("Content-Length: ");
                // A match beyond the headers is body text and does not count. Without the header
                // the length stays 0, as for a GET.
                if (at != std::string::npos && at < end)
                {
                    length = std::stoul(in.substr(at + 16));
                }
                // The 4 is the blank line's "\r\n\r\n". For the body "gold=12345678901234567890"
                // the length is 25, so need is end + 29.
                need = end + 4 + length;
            }
        }
        return in;
    }

    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_release{false};
    // Guards m_last, which the server thread writes and the test thread reads.
    std::mutex m_mutex;
    std::string m_last;
};

// Polls until the transfers named have finished or 10 s have passed; a test of real transfers on
// loopback has to wait for the other thread, bounded.
std::map<std::uint64_t, engine::HttpResult> PollUntil(engine::HttpTransport& t, size_t count)
{
    // Results are gathered over many polls, by id. At the deadline there may be fewer than count,
    // so callers assert that their id is present before using done[id], which would otherwise
    // insert an empty result.
    std::map<std::uint64_t, engine::HttpResult> done;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (done.size() < count && std::chrono::steady_clock::now() < deadline)
    {
        for (auto& [id, r] : t.Poll())
        {
            done[id] = std::move(r);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done;
}

TEST(CurlTransport, GetAndPostReachTheServerWithTheirHeadersAndBodies)
{
    // Declared before the transport, so the transport is destroyed first, while the server is
    // still there.
    LoopbackServer server;
    auto t = engine::MakeCurlTransport();
    engine::HttpRequest get;
    get.url = server.Url("/user/info?id=" + engine::UrlEncode("a b"));
    std::uint64_t g = t->Start(get);
    auto done = PollUntil(*t, 1);
    ASSERT_EQ(done.count(g), 1u);
    EXPECT_EQ(done[g].error, "");
    EXPECT_EQ(done[g].status, 200);
    EXPECT_EQ(done[g].body, "answer for /user/info");
    // Checked before the POST starts, as the server keeps only its last request. The query arrives
    // encoded, while the answer names the path without it.
    EXPECT_NE(server.LastRequest().find("GET /user/info?id=a%20b HTTP/1.1"), std::string::npos);

    engine::HttpRequest post;
    post.method = "POST";
    post.url = server.Url("/sync");
    post.contentType = "application/x-www-form-urlencoded";
    // The number is too large for a signed 64-bit integer; sent as text, it arrives with each
    // digit intact.
    post.body = engine::FormEncode({{"gold", "12345678901234567890"}});
    post.headers = {{"X-Token", "secret"}};
    std::uint64_t p = t->Start(post);
    EXPECT_NE(p, g) << "every transfer has its own id";
    done = PollUntil(*t, 1);
    ASSERT_EQ(done.count(p), 1u);
    EXPECT_EQ(done[p].status, 200);
    std::string seen = server.LastRequest();
    EXPECT_NE(seen.find("POST /sync HTTP/1.1"), std::string::npos);
    EXPECT_NE(seen.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_NE(seen.find("X-Token: secret"), std::string::npos);
    EXPECT_NE(seen.find("\r\n\r\ngold=12345678901234567890"), std::string::npos);
    EXPECT_EQ(t->InFlight(), 0u);
}

TEST(CurlTransport, AnErrorStatusKeepsItsBodyAndARefusedConnectionIsAnError)
{
    LoopbackServer server;
    auto t = engine::MakeCurlTransport();
    engine::HttpRequest missing;
    missing.url = server.Url("/missing");
    std::uint64_t m = t->Start(missing);
    auto done = PollUntil(*t, 1);
    ASSERT_EQ(done.count(m), 1u);
    EXPECT_EQ(done[m].status, 404);
    // An error status fills in error as well, so a caller can test that one field for both kinds
    // of failure.
    EXPECT_EQ(done[m].error, "HTTP 404");
    EXPECT_EQ(done[m].body, "{\"code\":404,\"message\":\"no such thing\"}")
        << "the caller logs what went wrong";

    // A port nothing listens on: take one from a server that has gone.
    std::string refusedUrl;
    {
        LoopbackServer gone;
        refusedUrl = gone.Url("/x");
    }
    engine::HttpRequest refused;
    refused.url = refusedUrl;
    std::uint64_t r = t->Start(refused);
    done = PollUntil(*t, 1);
    ASSERT_EQ(done.count(r), 1u);
    EXPECT_NE(done[r].error, "") << "a failed transfer never reads as success";
    // No HTTP answer came, so there is no status to report.
    EXPECT_EQ(done[r].status, 0);
}

TEST(CurlTransport, AnAbortedTransferIsNeverReported)
{
    LoopbackServer server;
    auto t = engine::MakeCurlTransport();
    engine::HttpRequest slow;
    slow.url = server.Url("/slow");
    engine::HttpRequest quick;
    quick.url = server.Url("/quick");
    std::uint64_t s = t->Start(slow);
    EXPECT_EQ(t->InFlight(), 1u);
    t->Abort(s);
    t->Abort(s);     // twice is harmless
    t->Abort(99999); // and so is an id never given
    // The count drops with the abort itself; no poll comes between.
    EXPECT_EQ(t->InFlight(), 0u);
    // The server may already be holding the aborted request, and it could not answer /quick until
    // that one is let go.
    server.ReleaseSlow();
    std::uint64_t q = t->Start(quick);
    auto done = PollUntil(*t, 1);
    // PollUntil stops at the first result, so a report of the aborted transfer would show up here.
    EXPECT_EQ(done.count(s), 0u);
    ASSERT_EQ(done.count(q), 1u);
    EXPECT_EQ(done[q].body, "answer for /quick");
}

} // namespace
