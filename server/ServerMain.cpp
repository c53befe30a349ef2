// lapmerge-server: the reference game server and its operator commands.
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

// Whole seconds since the system clock's epoch, with the fraction dropped.
std::int64_t EpochNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Splits at the last colon, so a host may hold colons itself: "[::1]:8080" gives host "[::1]" and
// port 8080. `host` may already be changed when this returns false, so use the outputs only on
// true.
bool SplitListen(const std::string& listen, std::string& host, int& port)
{
    auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0)
    {
        return false;
    }
    host = listen.substr(0, colon);
    std::string p = listen.substr(colon + 1);
    // Digits only and at most five of them, so std::stoi can neither throw nor overflow. "99999"
    // gets past this test and is refused by the range check below; 0 is accepted.
    if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    port = std::stoi(p);
    return port <= 65535;
}

// Returns 2 for a malformed address, 1 when binding or serving fails, and 0 after a stop by
// signal. The store must outlive the call.
int Serve(lapserver::GameStore& store, const std::string& listen, std::size_t threads)
{
    std::string host;
    int port = 0;
    if (!SplitListen(listen, host, port))
    {
        std::cerr << "lapmerge-server: --listen wants HOST:PORT (port 0 picks a free one), not \"" << listen
                  << "\"\n";
        return 2;
    }
    lapserver::ServerOptions options;
    // The token comes from the environment only: a command line is visible to every user of the machine.
    if (const char* token = std::getenv("LAPMERGE_ADMIN_TOKEN"))
    {
        options.adminToken = token;
    }
    options.threads = threads;
    lapserver::GameServer server(store, options);
    // Binding is a step apart from listening so that the real port is known, and can be printed,
    // before requests are served.
    int bound = server.Bind(host, port);
    if (bound <= 0)
    {
        std::cerr << "lapmerge-server: cannot listen on " << listen << "\n";
        return 1;
    }

    // Stop cleanly on SIGINT/SIGTERM: a thread waits for them, since a handler may not stop the server.
    sigset_t signals;
    // The signals are blocked before the waiter starts because a new thread inherits the mask.
    // They then stay pending until sigwait takes one; in a thread that did not block them, the
    // default action would end the process.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // The lambda holds `signals` and `server` by reference, so the thread must be joined before
    // Serve returns.
    std::thread waiter([&] {
        int sig = 0;
        sigwait(&signals, &sig);
        server.Stop();
    });

    // Prints the bound port, not the requested one: with port 0 this line is how the caller learns
    // it. std::endl flushes, so a process reading through a pipe sees it at once.
    std::cout << "lapmerge-server listening on " << host << ":" << bound << std::endl;
    // A variable that is set but empty counts as not set.
    if (options.adminToken.empty())
    {
        std::cerr << "lapmerge-server: LAPMERGE_ADMIN_TOKEN is not set; the operator endpoints are off\n";
    }
    bool ok = server.Listen();
    if (!ok)
    {
        std::cerr << "lapmerge-server: serving failed\n";
        // No signal need have come when serving fails, and the join below would then wait forever.
        // The signal is sent to the waiter alone and is blocked there, so it wakes sigwait instead
        // of ending the process.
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
    // Lets --db stand after the subcommand as well, as in "serve --db game.db". Subcommands
    // inherit this setting when they are created, so it has to come before they are added.
    app.fallthrough();
    std::string db = "lapmerge-server.db";
    app.add_option("--db", db, "SQLite file, or a postgresql:// URL")->capture_default_str();

    auto* serve = app.add_subcommand("serve", "answer the game's requests");
    std::string listen = "127.0.0.1:8080";
    std::size_t threads = 256;
    serve->add_option("--listen", listen, "HOST:PORT; port 0 picks a free port and prints it")
        ->capture_default_str();
    serve->add_option("--threads", threads, "worker threads (one per open connection)")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();

    auto* mail = app.add_subcommand("mail", "operator mail")->require_subcommand(1);
    auto* send = mail->add_subcommand("send", "send a mail to one account or to every account");
    std::string to, title, text, attach;
    bool all = false;
    auto* toOpt = send->add_option("--to", to, "the account id");
    auto* allOpt = send->add_flag("--all", all, "every account, present and future");
    // This refuses --to together with --all; giving neither is caught after parsing.
    toOpt->excludes(allOpt);
    send->add_option("--title", title, "the title")->required();
    send->add_option("--text", text, "the text")->required();
    send->add_option("--attach", attach, "rewards, e.g. \"{'6':500}\"");

    auto* list =
        mail->add_subcommand("list", "list an account's mail with its status, one JSON object a line");
    std::string listTo;
    list->add_option("--to", listTo, "the account id")->required();

    auto* accounts = app.add_subcommand("accounts", "list the accounts, one JSON object a line");

    CLI11_PARSE(app, argc, argv);
    // An empty --to is refused as well. The store reads an empty recipient as every account, so
    // `--to ""` from an unset shell variable would otherwise mail everyone.
    if (send->parsed() && to.empty() && !all)
    {
        std::cerr << "lapmerge-server: mail send needs --to ACCOUNT or --all\n";
        return 2;
    }

    // Opening the database is inside the try, so a wrong path or URL ends in one line on stderr
    // and exit code 1, as a failing command does.
    try
    {
        lapserver::GameStore store(lapserver::OpenDatabase(db));
        if (serve->parsed())
        {
            return Serve(store, listen, threads);
        }
        if (send->parsed())
        {
            std::int64_t id = store.SendMail(all ? "" : to, title, text, attach, EpochNow());
            std::cout << nlohmann::json{{"id", id}}.dump() << "\n";
            return 0;
        }
        if (list->parsed())
        {
            for (const auto& m : store.SearchMail(listTo, lapserver::MailFilter::All))
            {
                // By default dump throws on text that is not valid UTF-8. Replacing the bad bytes
                // keeps one such mail from ending the listing, and the indent of -1 keeps each
                // object on one line.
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
                // Coin and income stay JSON strings, since their digits may exceed what a JSON
                // number keeps exactly in many readers.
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
