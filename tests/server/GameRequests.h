#pragma once
// The requests a running game sends the server, as raw HTTP/1.1 on a kept-alive connection, for the
// load test and the load benchmark: its first contact, the sync chain and the mail check.
#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace lapserver::testing {

inline std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields)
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

// The steps a player runs: its first contact, the sync chain, the mail check.
enum Step
{
    kAccount,
    kTime,
    kPlayer,
    kPlayerModi,
    kCareer,
    kCareerModi,
    kMail,
};

// The request of one step of the player `account` in its sync round `round` (the save's version).
inline std::string GameRequest(const std::string& account, const std::string& secret, std::int64_t round,
                               Step step, int port)
{
    std::string version = std::to_string(1700000000 + round);
    std::string head = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    std::string secretHeader = "X-Account-Secret: " + secret + "\r\n";
    auto get = [&](const std::string& path, const std::string& query) {
        return "GET " + path + (query.empty() ? "" : "?" + query) + " HTTP/1.1\r\n" + head + "\r\n";
    };
    auto post = [&](const std::string& path, const std::string& body, bool withSecret) {
        return "POST " + path + " HTTP/1.1\r\n" + head + (withSecret ? secretHeader : "") +
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    switch (step)
    {
    case kAccount:
        return post("/account", FormEncode({{"id_account", account}}), false);
    case kTime:
        return get("/time", "");
    case kPlayer:
        return get("/player", FormEncode({{"id_account", account}, {"task", "1"}}));
    case kPlayerModi:
        return post("/playerModi",
                    FormEncode({{"id_account", account},
                                {"time_update", version},
                                {"nickname", "Bench"},
                                {"level", "12"},
                                {"exp", "340"},
                                {"coin", "123456789012345678901234567890"},
                                {"diamond", "250"},
                                {"money", "7"},
                                {"task", R"({"state":{"1":3,"2":1},"acquire":{"1":1}})"}}),
                    true);
    case kCareer:
        return get("/career", FormEncode({{"id_account", account}}));
    case kCareerModi:
        return post("/careerModi",
                    FormEncode({{"id_account", account},
                                {"time_update", version},
                                {"income_total", std::to_string(round * 1000)},
                                {"badge", "3"}}),
                    true);
    case kMail:
        return get("/emailSearch", FormEncode({{"id_account", account}, {"filter", "3"}}));
    }
    return {};
}

// A whole answer at the front of `in`: its status, its body and whether the server closes after it.
inline bool Answer(const std::string& in, int& status, std::string& body, bool& closes)
{
    auto head = in.find("\r\n\r\n");
    if (head == std::string::npos)
    {
        return false;
    }
    std::string lower = in.substr(0, head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::size_t length = 0;
    if (auto at = lower.find("\r\ncontent-length:"); at != std::string::npos)
    {
        length = std::strtoul(lower.c_str() + at + 17, nullptr, 10);
    }
    if (in.size() < head + 4 + length)
    {
        return false;
    }
    status = in.size() > 12 ? std::atoi(in.c_str() + 9) : 0;
    body = in.substr(head + 4, length);
    closes = lower.find("\r\nconnection: close") != std::string::npos;
    return true;
}

// The secret in the answer to a first contact, or nothing.
inline std::string SecretOf(const std::string& body)
{
    auto at = body.find("\"secret\":\"");
    return at == std::string::npos ? std::string() : body.substr(at + 10, 64);
}

inline sockaddr_in Loopback(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// The device address of player `i`: 127.1.0.1 onwards, 250 to a block, so that each player is a
// client address of its own to the server's per-address cap.
inline std::string DeviceAddress(int i)
{
    return "127.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
}

// A non-blocking connection from the address `from`, watched edge-triggered by `ep` under `tag`
// (a connected socket is always writable, and reads drain to EAGAIN). -1 when no descriptor is left.
inline int ConnectFrom(const std::string& from, int port, int ep, std::uint64_t tag)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0)
    {
        return -1;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in addr = Loopback(port);
    connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLOUT | EPOLLET | EPOLLRDHUP;
    ev.data.u64 = tag;
    epoll_ctl(ep, EPOLL_CTL_ADD, fd, &ev);
    return fd;
}

// Writes what is left of a request on a non-blocking connection, as far as the socket takes it now;
// `sent` counts what went out, so the next writable event goes on from there.
inline void SendPending(int fd, const std::string& out, std::size_t& sent)
{
    while (sent < out.size())
    {
        ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
        {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

// Reads everything the connection holds now onto `in` (edge-triggered: to EAGAIN); true when the
// server closed its side.
inline bool ReceiveAvailable(int fd, std::string& in)
{
    char buffer[16384];
    ssize_t got = 0;
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
    {
        in.append(buffer, static_cast<std::size_t>(got));
    }
    return got == 0;
}

} // namespace lapserver::testing
