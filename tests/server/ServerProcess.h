#pragma once
// Runs the real lapmerge-server on a free loopback port for a test, and stops it afterwards.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lapserver::testing {

inline int RunServerCommand(const std::vector<std::string>& args, std::string* out = nullptr)
{
    std::string cmd = LAPMERGE_SERVER_EXE;
    for (const auto& a : args)
    {
        // Single quotes keep every argument as it is; a quote inside is closed, escaped and reopened.
        std::string q = "'";
        for (char c : a)
        {
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        cmd += " " + q + "'";
    }
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
    {
        return -1;
    }
    char buf[4096];
    std::string text;
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe))
    {
        text.append(buf, n);
    }
    if (out)
    {
        *out = text;
    }
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ServerProcess
{
  public:
    // `settings` are the serve command's options after --listen and --db; the tests' servers run 32
    // threads by default, a load test passes none to run the server as it ships.
    ServerProcess(const std::string& db, const std::string& adminToken,
                  const std::vector<std::string>& settings = {"--threads", "32"})
    {
        // One log per server, also when a test runs several at once.
        static int servers = 0;
        m_errPath = std::string("/tmp/lapmerge-server-err-") + std::to_string(getpid()) + "-" +
                    std::to_string(++servers) + ".log";
        int fds[2];
        if (pipe(fds) != 0)
        {
            return;
        }
        m_pid = fork();
        if (m_pid < 0)
        {
            m_why = std::string("fork failed: ") + std::strerror(errno);
            close(fds[0]);
            close(fds[1]);
            return;
        }
        if (m_pid == 0)
        {
            dup2(fds[1], STDOUT_FILENO);
            FILE* err = fopen(m_errPath.c_str(), "w");
            if (err)
            {
                dup2(fileno(err), STDERR_FILENO);
            }
            close(fds[0]);
            setenv("LAPMERGE_ADMIN_TOKEN", adminToken.c_str(), 1);
            std::vector<std::string> words = {LAPMERGE_SERVER_EXE, "serve", "--listen",
                                              "127.0.0.1:0",       "--db",  db};
            words.insert(words.end(), settings.begin(), settings.end());
            std::vector<char*> argv;
            for (auto& w : words)
            {
                argv.push_back(w.data());
            }
            argv.push_back(nullptr);
            execv(LAPMERGE_SERVER_EXE, argv.data());
            std::fprintf(stderr, "cannot run %s: %s\n", LAPMERGE_SERVER_EXE, std::strerror(errno));
            _exit(127);
        }
        close(fds[1]);
        // The first line says where it listens: "lapmerge-server listening on 127.0.0.1:PORT".
        std::string line;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
        {
            line += c;
        }
        close(fds[0]);
        auto colon = line.rfind(':');
        if (colon != std::string::npos)
        {
            m_port = std::atoi(line.c_str() + colon + 1);
        }
        if (m_port <= 0)
        {
            m_why = "the server said \"" + line + "\" and exited with " + std::to_string(Stop());
        }
    }
    ~ServerProcess()
    {
        Stop();
        std::remove(m_errPath.c_str());
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return m_port; }
    // Stops the server (SIGTERM) and answers its exit status.
    int Stop()
    {
        if (m_pid <= 0)
        {
            return m_exit;
        }
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_exit;
    }
    // The server's standard error, and why it did not start when it did not.
    std::string ErrorLog() const
    {
        std::ifstream in(m_errPath);
        std::stringstream s;
        s << m_why << in.rdbuf();
        return s.str();
    }

  private:
    pid_t m_pid = 0;
    int m_port = 0;
    int m_exit = -1;
    std::string m_errPath;
    std::string m_why;
};

} // namespace lapserver::testing
