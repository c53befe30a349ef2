#pragma once
// The game server's endpoints, below one base URL. With no base URL set the game stays offline:
// no request is made at all.
#include <string>

namespace Com::Orvane::Core {

class RequestDomain
{
  public:
    static std::string Host();
    static bool HasHost();
    // Takes "http://..." or "https://..." (a trailing "/" dropped); anything else leaves no server
    // set and answers false.
    static bool SetHost(const std::string& url);
    // Picks the server: `commandLine` (--server) first, then LAPMERGE_SERVER, then "server" in the
    // settings file beside the save (settings.json); none of them leaves the game offline.
    static void Configure(const std::string& commandLine);
    static constexpr const char* SettingsFile = "settings.json";

    static std::string NetTime() { return Host() + "/time"; }
    static std::string Player() { return Host() + "/player"; }
    static std::string PlayerModi() { return Host() + "/playerModi"; }
    static std::string Career() { return Host() + "/career"; }
    static std::string CareerModi() { return Host() + "/careerModi"; }
    static std::string EmailSearch() { return Host() + "/emailSearch"; }
    static std::string EmailStatus() { return Host() + "/emailStatus"; }
    static std::string EmailClaim() { return Host() + "/emailClaim"; }
    static std::string Account() { return Host() + "/account"; }
    static std::string RankList() { return Host() + "/rankList"; }
};

} // namespace Com::Orvane::Core
