// The game server link in the console: `state` gains "net" (whether a server is set, whether the
// game clock is the server's, its offset from the device clock, requests in flight, last error).
#include "app/console/Console.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"

#include <nlohmann/json.hpp>

namespace lapmerge {
namespace {

using Com::Orvane::Core::HttpManager;
using Com::Orvane::Core::NetTime;
using Com::Orvane::Core::RequestDomain;

nlohmann::json NetState()
{
    auto stats = HttpManager::GetStats();
    return {{"server", RequestDomain::Host()},   {"serverSet", RequestDomain::HasHost()},
            {"IsNetTime", NetTime::IsNetTime()}, {"offsetSeconds", NetTime::OffsetSeconds()},
            {"inFlight", stats.inFlight},        {"exchanges", stats.exchanges},
            {"reachable", stats.lastReached},    {"lastError", stats.lastError}};
}

const bool kRegistered = [] {
    Console::AddStateField("net", [](GameRun&, nlohmann::json& s) { s["net"] = NetState(); });
    return true;
}();

} // namespace
} // namespace lapmerge
