/*
 * Plays games in forked child processes and gathers their rows in the parent. A child runs
 * PlayStrategy and sends each row through EncodeSimRow as a line of text into its pipe, closing
 * with a line that says how it ended. The parent waits on the open pipes with poll, cuts what
 * arrives into lines and lets TakeLine fill the SimRun of that game. A run counts as complete only
 * with both the closing line and exit code 0.
 */
#include "app/sim/SimJobs.h"

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>

namespace lapmerge {

namespace {

// write may take only part of the text or be interrupted by a signal, so it is repeated from where
// it stopped. False means that the rest was not delivered.
bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The child's side: plays one strategy and writes its rows, then "E steps wall", or "X why".
[[noreturn]] void PlayInChild(int fd, const SimOptions& options)
{
    int code = 0;
    try
    {
        std::string out;
        bool ok = true;
        SimRun run = PlayStrategy(options, [&](const SimRow& row) {
            out += EncodeSimRow(row);
            out += '\n';
            if (out.size() > (1u << 16))
            {
                // After one failed write nothing more is sent, since `ok` stays false, but the
                // game is still played to its end and the child then exits with 3.
                ok = ok && WriteAll(fd, out);
                out.clear();
            }
        });
        char end[64];
        std::snprintf(end, sizeof end, "E\t%" PRId64 "\t%.3f\n", run.steps, run.wallSeconds);
        out += end;
        code = ok && WriteAll(fd, out) ? 0 : 3;
    }
    catch (const std::exception& e)
    {
        WriteAll(fd, std::string("X\t") + e.what() + "\n");
        code = 1;
    }
    ::close(fd);
    // No destructors of the parent's copies of the process state, no buffered output of the
    // parent's written twice.
    ::_exit(code);
}

struct Child
{
    size_t index = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string pending; // a line not yet ended
    bool ended = false;  // its "E" line came
};

// The tag decides: "E\t3600\t1.250" sets 3600 steps and 1.25 seconds, "X\t" carries a reason, and
// anything else must decode as a row.
void TakeLine(const std::string& line, SimRun& run, Child& child)
{
    if (line.rfind("E\t", 0) == 0)
    {
        long long steps = 0;
        double wall = 0.0;
        // Both numbers must be read, or `ended` stays false and the run is later reported as
        // stopped early.
        if (std::sscanf(line.c_str() + 2, "%lld\t%lf", &steps, &wall) == 2)
        {
            run.steps = steps;
            run.wallSeconds = wall;
            child.ended = true;
        }
        return;
    }
    if (line.rfind("X\t", 0) == 0)
    {
        run.error = line.substr(2);
        return;
    }
    SimRow row;
    if (DecodeSimRow(line, row))
    {
        run.series.rows.push_back(std::move(row));
    }
    else if (run.error.empty())
    {
        // The first error is kept. A message of several lines arrives as one X line followed by
        // lines that are no rows, and those must not replace it.
        run.error = "an unreadable row came back: " + line.substr(0, 80);
    }
}

std::string ExitText(int status)
{
    if (WIFSIGNALED(status))
    {
        return std::string("it was ended by signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    return "it ended with code " + std::to_string(WEXITSTATUS(status));
}

} // namespace

SimRun PlayStrategy(const SimOptions& options, const std::function<void(const SimRow&)>& onRow)
{
    SimRun run;
    run.series.name = StrategyName(options.strategy);
    auto start = std::chrono::steady_clock::now();
    Simulation sim(options);
    sim.Run([&](const SimRow& row) {
        run.series.rows.push_back(row);
        onRow(row);
    });
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.steps = sim.StepsTaken();
    return run;
}

// Writes R and ten values, separated by tabs, in the order DecodeSimRow expects; a new field has
// to be added to both, along with the count of 11 tested there. The coins travel as text, so they
// may hold no tab or newline.
std::string EncodeSimRow(const SimRow& r)
{
    char income[64];
    std::snprintf(income, sizeof income, "%a", r.income);
    std::ostringstream out;
    out << "R\t" << r.minute << '\t' << r.gold << '\t' << income << '\t' << r.highestLevel << '\t'
        << r.playerLevel << '\t' << r.diamonds << '\t' << r.laps << '\t' << r.parked << '\t' << r.running
        << '\t' << (r.online ? 1 : 0);
    return out.str();
}

bool DecodeSimRow(const std::string& line, SimRow& r)
{
    std::vector<std::string> f;
    size_t start = 0;
    while (true)
    {
        size_t tab = line.find('\t', start);
        f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
        {
            break;
        }
        start = tab + 1;
    }
    if (f.size() != 11 || f[0] != "R" || f[2].empty())
    {
        return false;
    }
    // stoi and stoll throw for an empty or too large number, which makes the line unreadable
    // instead of ending the program. `r` may be partly filled by then.
    try
    {
        r.minute = std::stoi(f[1]);
        r.gold = f[2];
        r.income = std::strtod(f[3].c_str(), nullptr);
        r.highestLevel = std::stoi(f[4]);
        r.playerLevel = std::stoi(f[5]);
        r.diamonds = std::stoll(f[6]);
        r.laps = std::stoll(f[7]);
        r.parked = std::stoi(f[8]);
        r.running = std::stoi(f[9]);
        r.online = f[10] == "1";
        return r.online || f[10] == "0";
    }
    catch (const std::exception&)
    {
        return false;
    }
}

std::vector<SimRun> RunSideBySide(const std::vector<SimStrategy>& strategies, const SimOptions& base,
                                  int jobs, const SimJobsProgress& onProgress)
{
    std::vector<SimOptions> all;
    for (auto strategy : strategies)
    {
        all.push_back(base);
        all.back().strategy = strategy;
    }
    return RunSideBySide(all, jobs, onProgress);
}

std::vector<SimRun> RunSideBySide(const std::vector<SimOptions>& games, int jobs,
                                  const SimJobsProgress& onProgress)
{
    std::vector<SimRun> runs(games.size());
    std::vector<bool> ended(games.size(), false);
    for (size_t i = 0; i < games.size(); ++i)
    {
        // The lines on the pipe carry no name, so it is set here; a run that fails before its
        // first row can then still be named.
        runs[i].series.name = StrategyName(games[i].strategy);
    }
    // What this process has buffered must not be written again by a child.
    std::fflush(nullptr);
    std::vector<Child> running;
    size_t next = 0;
    auto startNext = [&]() {
        // Taken before anything can fail: a game that can't be started keeps its error and is not
        // tried again.
        size_t index = next++;
        int fds[2];
        if (::pipe(fds) != 0)
        {
            runs[index].error = std::string("no pipe for the run: ") + std::strerror(errno);
            ended[index] = true;
            return;
        }
        const SimOptions& options = games[index];
        pid_t pid = ::fork();
        if (pid < 0)
        {
            runs[index].error = std::string("the run could not be started: ") + std::strerror(errno);
            ended[index] = true;
            ::close(fds[0]);
            ::close(fds[1]);
            return;
        }
        if (pid == 0)
        {
            ::close(fds[0]);
            // The child has inherited the read ends of its siblings' pipes. Left open, they would
            // keep a sibling's writes from failing once the parent is gone.
            for (const auto& c : running)
            {
                ::close(c.fd);
            }
            PlayInChild(fds[1], options);
        }
        ::close(fds[1]);
        // The parent's copy of the write end must be closed by now; with it still open, read would
        // never return 0 and the end of the child would go unnoticed.
        running.push_back({index, pid, fds[0], {}, false});
    };
    size_t limit = static_cast<size_t>(std::max(1, jobs));
    while (next < games.size() || !running.empty())
    {
        while (next < games.size() && running.size() < limit)
        {
            startNext();
        }
        if (running.empty())
        {
            continue;
        }
        std::vector<pollfd> polls;
        for (const auto& c : running)
        {
            polls.push_back({c.fd, POLLIN, 0});
        }
        if (::poll(polls.data(), polls.size(), -1) < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            break;
        }
        // Backwards, because erasing entry k moves only the entries after it, which are already
        // dealt with; polls[k] and running[k] stay a pair.
        for (size_t k = polls.size(); k-- > 0;)
        {
            if ((polls[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
            {
                continue;
            }
            Child& c = running[k];
            SimRun& run = runs[c.index];
            char buffer[1 << 16];
            ssize_t n = ::read(c.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
            {
                continue;
            }
            if (n > 0)
            {
                c.pending.append(buffer, static_cast<size_t>(n));
                size_t from = 0;
                // A read can end in the middle of a line. The part after the last newline stays in
                // `pending` until the next read completes it.
                for (size_t nl; (nl = c.pending.find('\n', from)) != std::string::npos; from = nl + 1)
                {
                    TakeLine(c.pending.substr(from, nl - from), run, c);
                }
                c.pending.erase(0, from);
                if (onProgress)
                {
                    onProgress(runs, ended);
                }
                continue;
            }
            // The child closed its end: it has ended, one way or another.
            ::close(c.fd);
            int status = 0;
            while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // Exit code 0 without the E line, or the line without the code, is not a full run. A
            // reason the child gave itself is kept over this one.
            if ((!exited || !c.ended) && run.error.empty())
            {
                run.error = "the run stopped before its end: " + ExitText(status);
            }
            // `c` refers into `running`, so its index is used before the erase.
            ended[c.index] = true;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            if (onProgress)
            {
                onProgress(runs, ended);
            }
        }
    }
    return runs;
}

} // namespace lapmerge
