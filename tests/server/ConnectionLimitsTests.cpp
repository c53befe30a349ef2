// Slow and idle clients against the server's connection limits: a request that trickles in is cut
// at its deadline, one address cannot hold more than its share, and when every connection is taken
// the longest idle one makes room, never one at work.
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

class LimitsTest : public ::testing::Test
{
  protected:
    void Start(lapserver::HttpLimits limits)
    {
        limits.ioThreads = 2;
        limits.workers = 2;
        m_server = std::make_unique<lapserver::HttpServer>(limits);
        m_server->Route("GET", "/ping", [](const lapserver::HttpRequest& req, lapserver::HttpResponse& res) {
            res.set_content("pong " + req.get_param_value("n"), "text/plain");
        });
        m_server->OnRefusal(
            [](lapserver::HttpRefusal why, const lapserver::HttpRequest&, lapserver::HttpResponse& res) {
                res.set_content(why == lapserver::HttpRefusal::Busy ? "busy" : "refused", "text/plain");
            });
        m_port = m_server->Bind("127.0.0.1", 0);
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server->Run(); });
    }
    void TearDown() override
    {
        for (int fd : m_fds)
        {
            close(fd);
        }
        if (m_server)
        {
            m_server->Stop();
            m_thread.join();
        }
    }

    // A connection from `from` (any address of 127/8 is this machine), or -1.
    int Connect(const char* from)
    {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(m_port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        {
            close(fd);
            return -1;
        }
        m_fds.push_back(fd);
        return fd;
    }
    static void Send(int fd, const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    // What arrives within `wait`, until the server closes or a whole small answer is in.
    static std::string Receive(int fd, std::chrono::milliseconds wait, bool* closed = nullptr)
    {
        std::string in;
        auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until)
        {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
            {
                continue;
            }
            char buf[4096];
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
            {
                if (closed)
                {
                    *closed = true;
                }
                return in;
            }
            in.append(buf, static_cast<std::size_t>(n));
            auto head = in.find("\r\n\r\n");
            if (head != std::string::npos && in.find("pong", head) != std::string::npos)
            {
                return in;
            }
        }
        return in;
    }
    std::string Ping(int fd, int n)
    {
        Send(fd, "GET /ping?n=" + std::to_string(n) + " HTTP/1.1\r\nHost: x\r\n\r\n");
        return Receive(fd, 3000ms);
    }
    static bool Closed(int fd, std::chrono::milliseconds wait)
    {
        bool closed = false;
        Receive(fd, wait, &closed);
        return closed;
    }

    std::unique_ptr<lapserver::HttpServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::vector<int> m_fds;
};

TEST_F(LimitsTest, ARequestTricklingInIsCutAtItsDeadlineWhileKeptAliveOnesGoOn)
{
    lapserver::HttpLimits limits;
    limits.requestDeadline = 400ms;
    limits.idleTimeout = 5000ms;
    Start(limits);
    int honest = Connect("127.0.0.1");
    ASSERT_NE(Ping(honest, 1).find("pong 1"), std::string::npos);

    // A byte every 100 ms would keep a per-receive time-out happy for ever.
    int slow = Connect("127.0.0.2");
    const std::string request = "GET /ping HTTP/1.1\r\nHost: x\r\nX-Pad: aaaaaaaaaaaaaaaaaaaaaaaa\r\n\r\n";
    bool closed = false;
    auto started = std::chrono::steady_clock::now();
    for (char c : request)
    {
        Send(slow, std::string(1, c));
        if (Closed(slow, 100ms))
        {
            closed = true;
            break;
        }
    }
    EXPECT_TRUE(closed) << "a request of " << request.size() << " bytes at 10 a second was never cut";
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    // The kept-alive connection waited longer than the deadline between its requests and is still served.
    EXPECT_NE(Ping(honest, 2).find("pong 2"), std::string::npos);
}

TEST_F(LimitsTest, OneAddressHoldsAtMostItsShare)
{
    lapserver::HttpLimits limits;
    limits.perAddress = 4;
    Start(limits);
    // Four connections in the middle of a request: at work, so none is closed for a fifth.
    for (int i = 0; i < 4; ++i)
    {
        Send(Connect("127.0.0.2"), "GET /ping HTTP/1.1\r\n");
    }
    std::this_thread::sleep_for(100ms);
    int fifth = Connect("127.0.0.2");
    std::string answer = Receive(fifth, 2000ms);
    EXPECT_NE(answer.find("503"), std::string::npos) << answer;
    EXPECT_NE(answer.find("busy"), std::string::npos) << answer;
    // Other addresses are not touched by it.
    EXPECT_NE(Ping(Connect("127.0.0.3"), 3).find("pong 3"), std::string::npos);
    EXPECT_GE(m_server->GetStats().refused, 1u);
}

TEST_F(LimitsTest, WhenEveryConnectionIsTakenTheLongestIdleMakesRoom)
{
    lapserver::HttpLimits limits;
    limits.maxConnections = 4;
    Start(limits);
    int busy = Connect("127.0.0.5");
    Send(busy, "GET /ping?n=9 HTTP/1.1\r\n");
    std::vector<int> idle;
    for (int i = 0; i < 3; ++i)
    {
        idle.push_back(Connect(("127.0.0." + std::to_string(10 + i)).c_str()));
        ASSERT_NE(Ping(idle.back(), i).find("pong"), std::string::npos);
    }
    ASSERT_EQ(m_server->GetStats().open, 4u);
    int newcomer = Connect("127.0.0.20");
    EXPECT_NE(Ping(newcomer, 7).find("pong 7"), std::string::npos);
    // The first to go idle was closed; the others and the one at work were not.
    EXPECT_TRUE(Closed(idle[0], 1000ms));
    EXPECT_FALSE(Closed(idle[2], 100ms));
    Send(busy, "Host: x\r\n\r\n");
    EXPECT_NE(Receive(busy, 2000ms).find("pong 9"), std::string::npos);
    EXPECT_EQ(m_server->GetStats().evicted, 1u);
}

} // namespace
