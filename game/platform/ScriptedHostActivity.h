#pragma once
// A host activity driven by a script (tests, tools): it records every call and keeps the callbacks
// it is given; the script says what IsRewardAvailable answers, sets the two flags and decides when,
// and on which thread, each callback runs.
#include "game/platform/IHostActivity.h"

#include <vector>

namespace Com::Orvane::Core {

class ScriptedHostActivity : public IHostActivity
{
  public:
    struct RewardRequest
    {
        Callback onReward;
        Callback onShown;
    };

    bool IsRewardAvailable() override
    {
        ++rewardAvailableQueries;
        return rewardReady;
    }
    void ShowBannerAd() override { ++bannerShows; }
    void HideBannerAd() override { ++bannerHides; }
    void ShowInterstitialAd(Callback onEnded) override { interstitials.push_back(std::move(onEnded)); }
    void ShowRewardAd(Callback onReward, Callback onShown) override
    {
        rewards.push_back({std::move(onReward), std::move(onShown)});
    }

    // The answer of IsRewardAvailable.
    bool rewardReady = false;

    int rewardAvailableQueries = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    // The callbacks of each request, in the order of the requests.
    std::vector<Callback> interstitials;
    std::vector<RewardRequest> rewards;
};

} // namespace Com::Orvane::Core
