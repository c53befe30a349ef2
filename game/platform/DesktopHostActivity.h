#pragma once
// The host activity of the desktop game (windowed and headless): the game draws its own stand-ins
// on the highest shown UI layer. The banner is a thin strip saying "Ad" while one is asked for; an
// interstitial is a short card with a Skip button; a rewarded video is a sponsor break with a
// countdown that pays when it ends. The stand-ins are plain UI nodes, not views, so they never count
// as open views; the card and the break cover the screen and take the pointer, so the board below
// cannot be played through them. One full-screen ad shows at a time: a request made while one shows
// is answered at once as not shown.
#include "engine/core/Object.h"
#include "game/platform/IHostActivity.h"

#include <memory>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace Com::Orvane::Core {

class DesktopHostActivity : public IHostActivity, public std::enable_shared_from_this<DesktopHostActivity>
{
  public:
    enum class Showing
    {
        None,
        Interstitial,
        Rewarded
    };
    struct Requests
    {
        int banner = 0;
        int interstitial = 0;
        int rewarded = 0;
    };

    // Game seconds the card and the break last.
    static constexpr double InterstitialSeconds = 3.0;
    static constexpr double RewardedSeconds = 5.0;
    // Under the scene node "MainWindow" (the paths the console's click takes).
    static constexpr const char* OverlayPath = "Mask/AdOverlay";
    static constexpr const char* SkipButtonPath = "Mask/AdOverlay/Interstitial/SkipButton";

    explicit DesktopHostActivity(bool rewardedAds = true) : m_rewardedAds(rewardedAds) {}
    ~DesktopHostActivity() override;

    bool IsRewardAvailable() override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    void ShowInterstitialAd(Callback onEnded) override;
    void ShowRewardAd(Callback onReward, Callback onShown) override;

    // Off: every rewarded request is answered at once that no video is available.
    bool RewardedAds() const { return m_rewardedAds; }
    void SetRewardedAds(bool enabled) { m_rewardedAds = enabled; }

    bool BannerShown() const;
    Showing CurrentAd() const { return m_showing; }
    static const char* ShowingName(Showing showing);
    const Requests& GetRequests() const { return m_requests; }
    // Seconds of the card or the break still to run (0 when none shows).
    double Remaining() const;

    // Ends the card now, as its Skip button does.
    void SkipInterstitial();
    // Once a frame, from the overlay: ends the card or the break when its time is up.
    void Tick();

  private:
    engine::GameObject* Overlay();
    void Build(engine::GameObject* parent);
    void Finish();
    void ShowCountdown();

    bool m_rewardedAds;
    bool m_bannerWanted = false;
    Showing m_showing = Showing::None;
    double m_endsAt = 0.0;
    Callback m_onEnded;
    Callback m_onReward;
    Requests m_requests;

    engine::Ref<engine::GameObject> m_overlay;
    engine::Ref<engine::GameObject> m_banner;
    engine::Ref<engine::GameObject> m_interstitial;
    engine::Ref<engine::GameObject> m_rewarded;
    engine::Ref<engine::ui::Text> m_countdown;
};

} // namespace Com::Orvane::Core
