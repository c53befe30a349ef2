#pragma once
// The host activity that shows the advertisements: five calls, and two flags the game reads after
// the activity has run a callback. An activity may run its callbacks on a thread of its own, so it
// writes the flags before it runs one; the ad manager hands every callback to the main thread.
#include <atomic>
#include <functional>
#include <memory>

namespace Com::Orvane::Core {

class IHostActivity
{
  public:
    using Callback = std::function<void()>;

    virtual ~IHostActivity() = default;

    // Whether a rewarded video is ready.
    virtual bool IsRewardAvailable() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    // onEnded runs when the interstitial is over; mIsInterstitial is read then.
    virtual void ShowInterstitialAd(Callback onEnded) = 0;
    // onReward runs when the video is over, with mIsRewardAvailable telling whether it pays; onShown
    // runs when the video starts.
    virtual void ShowRewardAd(Callback onReward, Callback onShown) = 0;

    std::atomic<bool> mIsInterstitial{false};
    std::atomic<bool> mIsRewardAvailable{false};

    // The activity of the current world: the one installed, else the desktop one (made then).
    static std::shared_ptr<IHostActivity> Current();
    // Installed before the ad manager is made, which takes the activity when it is created.
    static void Install(std::shared_ptr<IHostActivity> activity);
};

} // namespace Com::Orvane::Core
