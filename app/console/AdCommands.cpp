// Console commands on the advertisements of the desktop host. `state` gains "ads": whether the
// banner strip shows, how often each kind of ad was asked for, and which full-screen ad shows
// ("none", "interstitial" or "rewarded"). `ads rewarded on|off` switches rewarded videos on, or off
// so that every rewarded request is answered at once that no video is available; `ads` alone shows
// the same with the switch. The interstitial card's Skip button is
// `click ui:Mask/AdOverlay/Interstitial/SkipButton`.
#include "app/console/Console.h"
#include "game/platform/DesktopHostActivity.h"
#include "game/platform/MobileAdManager.h"

namespace lapmerge {
namespace {

using Com::Orvane::Core::DesktopHostActivity;
using Com::Orvane::Core::MobileAdManager;

DesktopHostActivity* DesktopAds()
{
    MobileAdManager* manager = MobileAdManager::Instance();
    return manager ? dynamic_cast<DesktopHostActivity*>(manager->Activity()) : nullptr;
}

nlohmann::json AdsState(const DesktopHostActivity& host)
{
    const auto& requests = host.GetRequests();
    return {{"banner", host.BannerShown()},
            {"requests",
             {{"banner", requests.banner}, {"interstitial", requests.interstitial}, {"rewarded", requests.rewarded}}},
            {"showing", DesktopHostActivity::ShowingName(host.CurrentAd())}};
}

std::string Ads(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    static const char* usage = "usage: ads | ads rewarded on|off";
    bool set = a.size() == 2 && a[0] == "rewarded" && (a[1] == "on" || a[1] == "off");
    if (!a.empty() && !set)
    {
        return usage;
    }
    DesktopHostActivity* host = DesktopAds();
    if (!host)
    {
        return "no desktop ad host in this run";
    }
    if (set)
    {
        host->SetRewardedAds(a[1] == "on");
    }
    out["ads"] = AdsState(*host);
    out["rewarded"] = host->RewardedAds();
    return {};
}

const bool kRegistered = [] {
    Console::Register("ads", Ads);
    Console::AddStateField("ads", [](GameRun&, nlohmann::json& state) {
        DesktopHostActivity* host = DesktopAds();
        state["ads"] = host ? AdsState(*host) : nlohmann::json();
    });
    return true;
}();

} // namespace
} // namespace lapmerge
