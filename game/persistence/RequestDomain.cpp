/*
 * Chooses and validates the server's base URL and holds it for the current world. Configure takes
 * the first non-empty source and passes it through SetHost; an empty host is what the rest of the
 * code reads as offline.
 */
#include "game/persistence/RequestDomain.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {
namespace {

struct HostSetting
{
    std::string host;
};

HostSetting& Setting()
{
    return engine::World::Current().Get<HostSetting>();
}

} // namespace

std::string RequestDomain::Host()
{
    return Setting().host;
}

bool RequestDomain::HasHost()
{
    return !Setting().host.empty();
}

bool RequestDomain::SetHost(const std::string& url)
{
    std::string u = url;
    while (!u.empty() && u.back() == '/')
    {
        u.pop_back();
    }
    bool ok = (u.rfind("http://", 0) == 0 && u.size() > 7) || (u.rfind("https://", 0) == 0 && u.size() > 8);
    bool clean = u.find_first_of(" \t\r\n?#") == std::string::npos;
    // A rejected URL also clears a host set earlier, so a failed call leaves the game offline.
    Setting().host = ok && clean ? u : "";
    return ok && clean;
}

void RequestDomain::Configure(const std::string& commandLine)
{
    std::string chosen = commandLine;
    std::string from = "--server";
    if (chosen.empty())
    {
        if (const char* env = std::getenv("LAPMERGE_SERVER"))
        {
            chosen = env;
            from = "LAPMERGE_SERVER";
        }
    }
    if (chosen.empty())
    {
        auto path = std::filesystem::path(engine::World::Current().PersistentDataPath()) / SettingsFile;
        std::ifstream in(path);
        if (in)
        {
            // With exceptions turned off, malformed JSON gives a discarded value that is not an
            // object, and so ends in the error branch below.
            auto j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_object() && j.contains("server") && j["server"].is_string())
            {
                chosen = j["server"].get<std::string>();
                from = path.string();
            }
            else
            {
                OVDebug::Error("NET: " + path.string() + " holds no \"server\" text; playing offline");
            }
        }
    }
    if (chosen.empty())
    {
        Setting().host.clear();
        return;
    }
    // A bad value does not fall through to the next source: an invalid --server hides a valid
    // environment variable or settings file.
    if (!SetHost(chosen))
    {
        OVDebug::Error("NET: the server from " + from +
                       " is not an http:// or https:// URL; playing offline");
    }
}

} // namespace Com::Orvane::Core
