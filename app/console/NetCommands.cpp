// The game server link in the console: `state` gains "net" (whether a server is set, whether the
// game clock is the server's, its offset from the device clock, requests in flight, last error),
// and `net wait` lets the server's answers arrive: a headless run steps frames far faster than a
// network answers.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/modules/email/EmailModel.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace lapmerge {
namespace {

using Com::Orvane::Core::HttpManager;
using Com::Orvane::Core::NetTime;
using Com::Orvane::Core::RequestDomain;

nlohmann::json NetState()
{
    auto stats = HttpManager::GetStats();
    return {{"server", RequestDomain::Host()},
            {"serverSet", RequestDomain::HasHost()},
            {"IsNetTime", NetTime::IsNetTime()},
            {"offsetSeconds", NetTime::OffsetSeconds()},
            {"inFlight", stats.inFlight},
            {"exchanges", stats.exchanges},
            {"reachable", stats.lastReached},
            {"lastError", stats.lastError},
            {"noNetworkWarning", Com::Orvane::Core::NetworkPanel::Instance().IsWarningShown()}};
}

// net wait [SECONDS]: steps frames (about one a millisecond) until no request is in flight, at most
// SECONDS of wall time (10 by default); fails when requests are still in flight then.
std::string Net(GameRun& run, const std::vector<std::string>& args, nlohmann::json& out)
{
    if (args.empty() || args[0] != "wait" || args.size() > 2)
    {
        return "usage: net wait [SECONDS]";
    }
    double limit = 10.0;
    if (args.size() == 2)
    {
        try
        {
            limit = std::stod(args[1]);
        }
        catch (const std::exception&)
        {
            return "not a number of seconds: " + args[1];
        }
    }
    auto start = std::chrono::steady_clock::now();
    auto waited = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // One frame at least, so requests started by the last command are under way.
    do
    {
        run.Advance(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (HttpManager::GetStats().inFlight > 0 && waited() < limit);
    engine::World::Scope scope(run.World());
    out["net"] = NetState();
    if (HttpManager::GetStats().inFlight > 0)
    {
        return "requests still in flight after " + std::to_string(limit) + " s";
    }
    return {};
}

} // namespace

void RegisterNetCommands()
{
    Console::Register("net", Net);
    Console::AddStateField("mail", [](GameRun&, nlohmann::json& s) {
        s["mail"] = Com::Orvane::Scripts::Module::Email::EmailModel::Instance().State();
    });
    Console::AddStateField("net", [](GameRun&, nlohmann::json& s) { s["net"] = NetState(); });
}

} // namespace lapmerge
