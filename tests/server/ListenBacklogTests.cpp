// Players connecting all at once: every connection is taken into the listen queue at once, none has
// to wait out the kernel's SYN retry (1 s) because the queue was full.
#include "server/GameServer.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(ListenBacklog, ABurstOfConnectionsIsQueuedWhileTheServerIsBusy)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-backlog-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        lapserver::GameStore store(lapserver::OpenDatabase((dir / "server.db").string()));
        lapserver::GameServer server(store, lapserver::ServerOptions{});
        int port = server.Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        // Nothing accepts yet, as when every worker is busy: the kernel queue alone holds them.
        constexpr int kPlayers = 64;
        std::vector<pollfd> fds;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < kPlayers; ++i)
        {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ASSERT_GE(fd, 0);
            connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fds.push_back({fd, POLLOUT, 0});
        }
        // A dropped handshake is retried only after a second; on loopback the others take microseconds.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
        int connected = 0;
        while (connected < kPlayers && std::chrono::steady_clock::now() < deadline)
        {
            poll(fds.data(), fds.size(), 50);
            connected = 0;
            for (auto& p : fds)
            {
                int err = 0;
                socklen_t len = sizeof err;
                getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &err, &len);
                connected += (p.revents & POLLOUT) && err == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(connected, kPlayers);
        for (auto& p : fds)
        {
            close(p.fd);
        }
        server.Stop();
    }
    std::filesystem::remove_all(dir);
}

} // namespace
