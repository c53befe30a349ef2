// Console commands on the advertisements of the desktop host. `state` gains "ads": whether the
// banner strip shows, how often each kind of ad was asked for, and which full-screen ad shows
// ("none", "interstitial" or "rewarded"). `ads rewarded on|off` switches rewarded videos on, or off
// so that every rewarded request is answered at once that no video is available; `ads show
// banner|interstitial|rewarded` and `ads hide banner` ask the ad manager as the game's screens do
// (with no handler: nothing is paid); `ads` alone shows the state with the switch. The interstitial
// card's Skip button is `click ui:Mask/AdOverlay/Interstitial/SkipButton`.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/platform/DesktopHostActivity.h"
#include "game/platform/MobileAdManager.h"

#include <algorithm>
#include <initializer_list>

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
             {{"banner", requests.banner},
              {"interstitial", requests.interstitial},
              {"rewarded", requests.rewarded}}},
            {"showing", DesktopHostActivity::ShowingName(host.CurrentAd())}};
}

std::string Ads(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    static const char* usage =
        "usage: ads | ads rewarded on|off | ads show banner|interstitial|rewarded | ads hide banner";
    auto is = [&a](const char* verb, std::initializer_list<const char*> objects) {
        return a.size() == 2 && a[0] == verb &&
               std::find(objects.begin(), objects.end(), a[1]) != objects.end();
    };
    bool set = is("rewarded", {"on", "off"});
    bool show = is("show", {"banner", "interstitial", "rewarded"});
    bool hide = is("hide", {"banner"});
    if (!a.empty() && !set && !show && !hide)
    {
        return usage;
    }
    DesktopHostActivity* host = DesktopAds();
    if (!host)
    {
        return "no desktop ad host in this run";
    }
    MobileAdManager& manager = *MobileAdManager::Instance();
    if (set)
    {
        host->SetRewardedAds(a[1] == "on");
    }
    else if (hide)
    {
        manager.HideBanner();
    }
    else if (show && a[1] == "banner")
    {
        manager.ShowBanner();
    }
    else if (show && a[1] == "interstitial")
    {
        manager.ShowInterstitialAd(nullptr);
    }
    else if (show)
    {
        manager.ShowRewardAd(nullptr);
    }
    out["ads"] = AdsState(*host);
    out["rewarded"] = host->RewardedAds();
    return {};
}

} // namespace

void RegisterAdCommands()
{
    Console::Register("ads", Ads);
    Console::AddStateField("ads", [](GameRun&, nlohmann::json& state) {
        DesktopHostActivity* host = DesktopAds();
        state["ads"] = host ? AdsState(*host) : nlohmann::json();
    });
}

} // namespace lapmerge
