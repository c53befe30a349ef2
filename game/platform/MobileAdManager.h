#pragma once
// The game's only door to the host activity's advertisements: one component for the whole run
// (a second one destroys itself) that wraps each call and turns the activity's answers into
// callbacks with a success flag, always run on the main thread.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <thread>

namespace Com::Orvane::Core {

class ETimerStatus;
class IHostActivity;
class MainThreadQueue;

class MobileAdManager : public engine::Component
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.MobileAdManager";
    // Seconds a rewarded request waits for its video before it gives up.
    static constexpr float CloseLoadingDelay = 5.0f;

    MobileAdManager();
    ~MobileAdManager() override;
    const char* TypeName() const override { return "MobileAdManager"; }

    // The single live manager, or nullptr.
    static MobileAdManager* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsRewardAvailable();
    void ShowBanner();
    void HideBanner();
    // handler (may be empty) gets the activity's mIsInterstitial when the interstitial ends.
    void ShowInterstitialAd(std::function<void(bool)> handler);
    // handler(true): the reward is earned; handler(false): no reward.
    void ShowRewardAd(std::function<void(bool)> handler);
    // Gives up the rewarded request that waits for its video: its handler hears false.
    void CloseLoading();

    IHostActivity* Activity() const { return m_MainActivityClass.get(); }
    // Whether a rewarded request still waits for its video to start.
    bool IsWaitingForVideo() const;

  private:
    // Runs a task at once on the main thread, else hands it to the main thread's queue. A copy of
    // it goes into the activity's callbacks, which may outlive the manager.
    struct HandOff
    {
        std::shared_ptr<MainThreadQueue> queue;
        std::thread::id mainId;
        void operator()(std::function<void()> task) const;
    };
    HandOff ToMainThread() const { return {m_mainThread, m_mainThreadId}; }
    void RewardEarned(int request, const std::function<void(bool)>& handler, bool flag);
    void VideoShown(int request);
    void CancelCloseLoading();

    std::shared_ptr<IHostActivity> m_MainActivityClass;
    std::function<void(bool)> m_ShowRewardHandle;
    std::shared_ptr<MainThreadQueue> m_mainThread;
    std::thread::id m_mainThreadId;
    engine::Ref<ETimerStatus> m_closeLoading;
    // Counts rewarded requests, so that a late answer to an earlier one leaves the current one alone.
    int m_rewardRequest = 0;
};

} // namespace Com::Orvane::Core
