// lapmerge-server: the reference game server and its operator commands.
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <thread>

namespace {

// Whole seconds since 1970 by this machine's clock. It stamps operator mail, and stands in for the
// database's time when the store has none to give.
std::int64_t EpochNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Splits at the last colon, so "[::1]:8080" gives the host "[::1]" and the port 8080. The outputs
// may already be written when it returns false, so use them only on true.
bool SplitListen(const std::string& listen, std::string& host, int& port)
{
    auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0)
    {
        return false;
    }
    host = listen.substr(0, colon);
    std::string p = listen.substr(colon + 1);
    // At most five characters, all digits, so stoi can neither throw nor overflow. "99999" passes
    // here and is refused by the range check below; "0" is accepted and asks for a free port.
    if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    port = std::stoi(p);
    return port <= 65535;
}

// Runs the server until a signal or a failure. Returns 2 for a bad listen address, 1 when binding
// or serving fails, and 0 after a requested stop. The options are a copy, so the token and the
// lowered limit set here do not reach the caller.
int Serve(lapserver::GameStore& store, const std::string& listen, lapserver::ServerOptions options)
{
    std::string host;
    int port = 0;
    if (!SplitListen(listen, host, port))
    {
        std::cerr << "lapmerge-server: --listen wants HOST:PORT (port 0 picks a free one), not \"" << listen
                  << "\"\n";
        return 2;
    }
    // Stop cleanly on SIGINT/SIGTERM: a thread waits for them, since a handler may not stop the server.
    // Blocked before any thread starts, so that every thread the server makes inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // The token comes from the environment only: a command line is visible to every user of the machine.
    if (const char* token = std::getenv("LAPMERGE_ADMIN_TOKEN"))
    {
        options.adminToken = token;
    }
    // Every connection is a descriptor: take what the system allows, and keep the connection limit
    // within it (with room for the database's and the log's).
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0)
    {
        // Raises the soft limit to the hard one, then reads it back: setrlimit may fail, and the
        // room must be worked out from the limit really in force.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
        // With 1024 descriptors allowed, 768 are left for connections. At 256 or fewer the
        // unsigned subtraction would give zero or wrap round to a huge number, so a fixed 16 is
        // used instead.
        std::size_t room = files.rlim_cur > 256 ? static_cast<std::size_t>(files.rlim_cur) - 256 : 16;
        if (options.limits.maxConnections > room)
        {
            std::cerr << "lapmerge-server: " << files.rlim_cur << " open files allowed; serving at most "
                      << room << " connections\n";
            options.limits.maxConnections = room;
        }
    }
    // Built only once the token and the connection limit are settled, since it is given the
    // options here.
    lapserver::GameServer server(store, options);
    // Returns the port really bound, which differs from the requested one when that is 0. This
    // failure must return before the waiter starts: destroying a thread that was not joined ends
    // the process.
    int bound = server.Bind(host, port);
    if (bound <= 0)
    {
        std::cerr << "lapmerge-server: cannot listen on " << listen << "\n";
        return 1;
    }

    // sigwait takes the blocked signal in an ordinary thread, which may call Stop, and Stop makes
    // Listen below return. The lambda holds references to locals of Serve, so the thread has to be
    // joined before they go.
    std::thread waiter([&] {
        int sig = 0;
        sigwait(&signals, &sig);
        server.Stop();
    });

    // endl flushes, so a program reading this through a pipe learns the port at once, even one
    // picked by the system.
    std::cout << "lapmerge-server listening on " << host << ":" << bound << std::endl;
    if (options.adminToken.empty())
    {
        std::cerr << "lapmerge-server: LAPMERGE_ADMIN_TOKEN is not set; the operator endpoints are off\n";
    }
    // Holds this thread for as long as the server runs.
    bool ok = server.Listen();
    // When serving failed, no signal has arrived, and the waiter would sit in sigwait and block
    // the join below for ever.
    if (!ok)
    {
        std::cerr << "lapmerge-server: serving failed\n";
        // NOLINTNEXTLINE(bugprone-bad-signal-to-kill-thread): wakes the thread waiting for SIGTERM
        pthread_kill(waiter.native_handle(), SIGTERM);
    }
    waiter.join();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"lapmerge-server: the LapMerge game server"};
    app.require_subcommand(1);
    // Lets --db stand after the subcommand as well, as in "serve --db game.db". Subcommands take
    // this setting over when they are created, so it has to come before them.
    app.fallthrough();
    std::string db = "lapmerge-server.db";
    app.add_option("--db", db, "SQLite file, or a postgresql:// URL")->capture_default_str();

    auto* serve = app.add_subcommand("serve", "answer the game's requests");
    std::string listen = "127.0.0.1:8080";
    lapserver::ServerOptions options;
    // A reference into options: the parser writes straight into the structure, and the defaults
    // shown in the help are the structure's own.
    auto& limits = options.limits;
    // 0 means the option was not given, and the chosen backend then uses its own default. The
    // range check starts at 1, so 0 cannot be typed.
    std::size_t connections = 0;
    // The parser works on plain millisecond counts. They are copied back into the limits as
    // durations before serving starts.
    std::int64_t deadlineMs = limits.requestDeadline.count();
    std::int64_t idleMs = limits.idleTimeout.count();
    serve->add_option("--listen", listen, "HOST:PORT; port 0 picks a free port and prints it")
        ->capture_default_str();
    serve
        ->add_option("--threads", limits.ioThreads,
                     "threads serving the connections and running the requests (a request waiting on the "
                     "database holds only its own)")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
    serve
        ->add_option("--max-connections", limits.maxConnections,
                     "connections open at once; beyond it the longest idle one is closed")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    serve->add_option("--per-address", limits.perAddress, "connections of one client address at once")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    serve->add_option("--request-deadline-ms", deadlineMs, "from a request's first byte to its last")
        ->check(CLI::Range(100, 600000))
        ->capture_default_str();
    serve->add_option("--idle-timeout-ms", idleMs, "a kept-alive connection's wait for its next request")
        ->check(CLI::Range(100, 3600000))
        ->capture_default_str();
    serve
        ->add_option("--db-connections", connections,
                     "database connections this process keeps at most (PostgreSQL: 32; the sum over all "
                     "processes must fit in max_connections, 100 by default)")
        ->check(CLI::Range(1, 10000));
    serve
        ->add_option("--accounts-per-hour", options.accountsPerHour,
                     "new accounts one client address may make")
        ->check(CLI::Range(1.0, 1e6))
        ->capture_default_str();
    serve->add_option("--rank-refresh", options.rankRefreshSeconds, "seconds between rebuilds of the ranking")
        ->check(CLI::Range(1, 86400))
        ->capture_default_str();

    auto* mail = app.add_subcommand("mail", "operator mail")->require_subcommand(1);
    auto* send = mail->add_subcommand("send", "send a mail to one account or to every account");
    std::string to, title, text, attach;
    bool all = false;
    auto* toOpt = send->add_option("--to", to, "the account id");
    auto* allOpt = send->add_flag("--all", all, "every account, present and future");
    // The parser refuses --to together with --all. Giving neither is caught after parsing.
    toOpt->excludes(allOpt);
    send->add_option("--title", title, "the title")->required();
    send->add_option("--text", text, "the text")->required();
    send->add_option("--attach", attach, "rewards, e.g. \"{'6':500}\"");

    auto* list =
        mail->add_subcommand("list", "list an account's mail with its status, one JSON object a line");
    std::string listTo;
    list->add_option("--to", listTo, "the account id")->required();

    auto* accounts = app.add_subcommand("accounts", "list the accounts, one JSON object a line");
    auto* ranks = app.add_subcommand("ranks", "rebuild the ranking places now");

    // Returns from main on a bad command line and after printing help, so neither of them opens
    // the database.
    CLI11_PARSE(app, argc, argv);
    // Checked before the store is opened, so that an incomplete command does not create a new
    // SQLite file.
    if (send->parsed() && to.empty() && !all)
    {
        std::cerr << "lapmerge-server: mail send needs --to ACCOUNT or --all\n";
        return 2;
    }

    try
    {
        // Every command goes through the store. A std::exception thrown while opening or using it
        // becomes one line on stderr and exit status 1.
        lapserver::GameStore store(lapserver::OpenDatabase(db, connections));
        if (serve->parsed())
        {
            // Has to happen before Serve copies the options; otherwise the two time options would
            // have no effect.
            limits.requestDeadline = std::chrono::milliseconds(deadlineMs);
            limits.idleTimeout = std::chrono::milliseconds(idleMs);
            return Serve(store, listen, options);
        }
        if (ranks->parsed())
        {
            // Prefers the database's clock, which the server processes sharing that database have
            // in common, and falls back to this machine's.
            store.RefreshRanks(store.DatabaseNow().value_or(EpochNow()), 0);
            return 0;
        }
        if (send->parsed())
        {
            // A mistyped account id is reported here and ends with status 1, before any mail is
            // written.
            if (!all && !store.HasAccount(to))
            {
                std::cerr << "lapmerge-server: there is no account \"" << to << "\"; nothing was sent\n";
                return 1;
            }
            std::int64_t id = store.SendMail(all ? "" : to, title, text, attach, EpochNow());
            std::cout << nlohmann::json{{"id", id}}.dump() << "\n";
            return 0;
        }
        if (list->parsed())
        {
            for (const auto& m : store.SearchMail(listTo, lapserver::MailFilter::All))
            {
                // An indent of -1 keeps each object on one line. The replace handler puts a
                // substitute character for bytes that are not valid UTF-8; by default dump would
                // throw and cut the list short.
                std::cout << nlohmann::json{{"id", m.id},
                                            {"title", m.title},
                                            {"status", m.status},
                                            {"attachment", m.attachment}}
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                          << "\n";
            }
            return 0;
        }
        if (accounts->parsed())
        {
            for (const auto& a : store.Accounts())
            {
                // Printed the same way as the mail list, so one nickname with broken UTF-8 does
                // not stop the accounts after it from being listed.
                std::cout << nlohmann::json{{"id_account", a.id_account},
                                            {"nickname", a.nickname},
                                            {"level", a.level},
                                            {"coin", a.coin},
                                            {"income_total", a.income_total},
                                            {"rank", a.rank}}
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                          << "\n";
            }
            return 0;
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "lapmerge-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
