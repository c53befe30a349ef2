#pragma once
// Runs the real lapmerge-server on a free loopback port for a test, and stops it afterwards.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lapserver::testing {

// Answers the command's exit status, or -1 if popen fails or the shell was ended by a signal. Only
// stdout is captured.
inline int RunServerCommand(const std::vector<std::string>& args, std::string* out = nullptr)
{
    std::string cmd = LAPMERGE_SERVER_EXE;
    for (const auto& a : args)
    {
        // Single quotes keep every argument as it is; a quote inside is closed, escaped and reopened.
        std::string q = "'";
        for (char c : a)
        {
            // For example, it's reaches the shell as 'it'\''s'.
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
        if (pipe2(fds, O_CLOEXEC) != 0)
        {
            m_why = std::string("no pipe: ") + std::strerror(errno);
            return;
        }
        // Spawned rather than forked: a fork copies the page tables of this sanitizer-instrumented
        // test, which on a crowded machine can fail or be what tips it out of memory.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, m_errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> words = {LAPMERGE_SERVER_EXE, "serve", "--listen",
                                          "127.0.0.1:0",       "--db",  db};
        words.insert(words.end(), settings.begin(), settings.end());
        std::vector<std::string> env = {"LAPMERGE_ADMIN_TOKEN=" + adminToken};
        for (char** e = environ; *e; ++e)
        {
            if (std::strncmp(*e, "LAPMERGE_ADMIN_TOKEN=", 21) != 0)
            {
                env.emplace_back(*e);
            }
        }
        auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> out;
            for (auto& t : texts)
            {
                out.push_back(t.data());
            }
            out.push_back(nullptr);
            return out;
        };
        auto argv = pointers(words);
        auto envp = pointers(env);
        int spawned = posix_spawn(&m_pid, LAPMERGE_SERVER_EXE, &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0)
        {
            m_pid = 0;
            m_why = std::string("cannot start ") + LAPMERGE_SERVER_EXE + ": " + std::strerror(spawned);
            close(fds[0]);
            close(fds[1]);
            return;
        }
        close(fds[1]);
        // The first line says where it listens: "lapmerge-server listening on 127.0.0.1:PORT".
        std::string line;
        char c = 0;
        for (;;)
        {
            ssize_t n = read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR)
            {
                continue;
            }
            if (n != 1 || c == '\n')
            {
                break;
            }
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
            Stop();
            m_why = "the server said \"" + line + "\" and " + m_ended + "; ";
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
        // A server killed by the system (SIGKILL: out of memory) leaves no word of its own.
        m_ended = WIFEXITED(status) ? "exited with " + std::to_string(m_exit)
                                    : "was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                          strsignal(WTERMSIG(status)) + ")";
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
    std::string m_ended;
};

} // namespace lapserver::testing
