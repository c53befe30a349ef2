#include "game/platform/DesktopHostActivity.h"
#include "game/core/LanguageManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LayerManager.h"
#include "game/ui/OVButton.h"

#include <cmath>
#include <string>

namespace Com::Orvane::Core {

namespace {

// Drives the host once a frame from the overlay node it draws.
class DesktopAdOverlay : public engine::Component
{
  public:
    const char* TypeName() const override { return "DesktopAdOverlay"; }
    void Update() override
    {
        // The lock also keeps the host alive through Tick, whose callback could release its last
        // other owner.
        if (auto h = host.lock())
        {
            h->Tick();
        }
    }
    // Weak, so that a node left in the scene does not keep the host alive; Update does nothing
    // once it is gone.
    std::weak_ptr<DesktopHostActivity> host;
};

// Allowance for the sum of frame times meeting the end of a card or break exactly.
constexpr double kTimeSlack = 1e-6;

engine::GameObject* Node(const char* name, engine::GameObject* parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f))
{
    auto* node = engine::GameObject::Create(name, parent);
    auto* rt = engine::ui::RectTransform::Of(node);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return node;
}

engine::GameObject* FullScreen(const char* name, engine::GameObject* parent)
{
    return Node(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec2(0.0f));
}

engine::GameObject* Centred(const char* name, engine::GameObject* parent, glm::vec2 size, glm::vec2 position)
{
    return Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

// `takesPointer` decides whether the image stops taps: the full-screen backgrounds do, which
// shields the board, while a purely decorative panel does not.
engine::ui::Image* Fill(engine::GameObject* node, glm::vec4 color, bool takesPointer)
{
    auto* image = node->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

engine::ui::Text* Label(engine::GameObject* node, std::string text, int size, glm::vec4 color)
{
    auto* label = node->AddComponent<engine::ui::Text>();
    label->SetText(std::move(text));
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Words on an ad take no taps of their own; the ad under them does.
    label->raycastTarget = false;
    return label;
}

} // namespace

DesktopHostActivity::~DesktopHostActivity() = default;

// None leaves the switch for the last return, which also covers a value outside the enum.
const char* DesktopHostActivity::ShowingName(Showing showing)
{
    switch (showing)
    {
    case Showing::Interstitial:
        return "interstitial";
    case Showing::Rewarded:
        return "rewarded";
    case Showing::None:
        break;
    }
    return "none";
}

bool DesktopHostActivity::IsRewardAvailable()
{
    return m_rewardedAds && m_showing == Showing::None;
}

void DesktopHostActivity::ShowBannerAd()
{
    ++m_requests.banner;
    // Set before Overlay is called, because Build reads it to decide whether a new banner starts
    // active. With no world the wish is kept and the next build honours it.
    m_bannerWanted = true;
    if (engine::GameObject* overlay = Overlay(); overlay && m_banner)
    {
        m_banner->SetActive(true);
    }
}

// Works on an existing banner only; hiding never builds the overlay.
void DesktopHostActivity::HideBannerAd()
{
    m_bannerWanted = false;
    if (engine::GameObject* banner = m_banner.Get())
    {
        banner->SetActive(false);
    }
}

bool DesktopHostActivity::BannerShown() const
{
    engine::GameObject* banner = m_banner.Get();
    // The wish alone is not enough: the node may be gone, or a parent may be switched off.
    return m_bannerWanted && banner && banner->ActiveInHierarchy();
}

void DesktopHostActivity::ShowInterstitialAd(Callback onEnded)
{
    ++m_requests.interstitial;
    // The state is tested first, so a refused request leaves the running ad's callback and end
    // time alone. The flag is written before the callback, which reads it.
    if (m_showing != Showing::None || !Overlay())
    {
        mIsInterstitial = false;
        if (onEnded)
        {
            onEnded();
        }
        return;
    }
    m_showing = Showing::Interstitial;
    m_onEnded = std::move(onEnded);
    // An ad started at game time 10.0 ends at 13.0.
    m_endsAt = engine::World::Current().GetTime().time + InterstitialSeconds;
    m_interstitial->SetActive(true);
    m_interstitial->SetAsLastSibling();
}

void DesktopHostActivity::ShowRewardAd(Callback onReward, Callback onShown)
{
    ++m_requests.rewarded;
    if (!m_rewardedAds || m_showing != Showing::None || !Overlay())
    {
        // No video to show: the reward callback answers at once, with nothing to pay.
        mIsRewardAvailable = false;
        if (onReward)
        {
            onReward();
        }
        return;
    }
    m_showing = Showing::Rewarded;
    m_onReward = std::move(onReward);
    m_endsAt = engine::World::Current().GetTime().time + RewardedSeconds;
    m_rewarded->SetActive(true);
    m_rewarded->SetAsLastSibling();
    // Needs the state and end time set above: while nothing shows, Remaining is 0 and the label
    // would read 1 instead of 5.
    ShowCountdown();
    // Runs last, so the callback finds the break fully set up.
    if (onShown)
    {
        onShown();
    }
}

double DesktopHostActivity::Remaining() const
{
    if (m_showing == Showing::None)
    {
        return 0.0;
    }
    engine::World* world = engine::World::CurrentOrNull();
    double now = world ? world->GetTime().time : 0.0;
    // A frame can land past the end time, so the difference is held at 0 or above.
    return std::max(0.0, m_endsAt - now);
}

// Leaves a rewarded break alone, so its reward cannot be had early. A skipped card ends through
// Finish and therefore counts as shown, just like one that ran out.
void DesktopHostActivity::SkipInterstitial()
{
    if (m_showing == Showing::Interstitial)
    {
        Finish();
    }
}

void DesktopHostActivity::Tick()
{
    if (m_showing == Showing::None)
    {
        return;
    }
    // With an end at 13.0, a summed time of 12.9999995 already counts, which saves an extra frame.
    if (engine::World::Current().GetTime().time >= m_endsAt - kTimeSlack)
    {
        Finish();
    }
    else if (m_showing == Showing::Rewarded)
    {
        ShowCountdown();
    }
}

// Call only while an ad shows: None would fall into the rewarded branch and raise the reward flag.
void DesktopHostActivity::Finish()
{
    // The ad is gone before its callback runs: the game may ask for the next one from inside it.
    Showing ended = m_showing;
    m_showing = Showing::None;
    Callback callback;
    if (ended == Showing::Interstitial)
    {
        if (engine::GameObject* card = m_interstitial.Get())
        {
            card->SetActive(false);
        }
        callback = std::move(m_onEnded);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        m_onEnded = nullptr;
        mIsInterstitial = true;
    }
    else
    {
        if (engine::GameObject* sponsorBreak = m_rewarded.Get())
        {
            sponsorBreak->SetActive(false);
        }
        callback = std::move(m_onReward);
        m_onReward = nullptr;
        mIsRewardAvailable = true;
    }
    // Called from a local after all members are settled, so a request made inside it can store its
    // own callback without losing it here.
    if (callback)
    {
        callback();
    }
}

void DesktopHostActivity::ShowCountdown()
{
    if (engine::ui::Text* countdown = m_countdown.Get())
    {
        // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1. The slack stops 4.0000001 from
        // reading 5, and the lower bound keeps 0 off the screen while the break is up.
        int seconds = std::max(1, static_cast<int>(std::ceil(Remaining() - kTimeSlack)));
        countdown->SetText(std::to_string(seconds));
    }
}

// Returns the overlay under the Mask layer, or null when there is no world.
engine::GameObject* DesktopHostActivity::Overlay()
{
    engine::World* world = engine::World::CurrentOrNull();
    if (!world)
    {
        return nullptr;
    }
    engine::GameObject* parent = LayerManager::Instance().GetLayerNode(LayerEnum::Mask);
    if (!parent)
    {
        parent = LayerManager::EnsureRoots();
    }
    engine::GameObject* overlay = m_overlay.Get();
    // If one of these nodes has been destroyed, the whole tree is rebuilt rather than patched; the
    // old overlay goes first so that two never coexist.
    if (!overlay || !m_banner || !m_interstitial || !m_rewarded)
    {
        if (overlay)
        {
            engine::GameObject::Destroy(overlay);
        }
        Build(parent);
        overlay = m_overlay.Get();
    }
    else if (overlay->Parent() != parent)
    {
        // The layers came after the first ad: move over to the top one.
        overlay->SetParent(parent);
    }
    return overlay;
}

// Creates the nodes to match the current state, so a rebuild in the middle of an ad brings back
// what was showing. The node names form OverlayPath and SkipButtonPath and must change together
// with them.
void DesktopHostActivity::Build(engine::GameObject* parent)
{
    auto* overlay = FullScreen("AdOverlay", parent);
    // Without a shared_ptr owner this would be empty, Tick would not run and a rewarded break
    // would never end.
    overlay->AddComponent<DesktopAdOverlay>()->host = weak_from_this();
    m_overlay = overlay;

    // Stretched across the width and 44 high; with a centred pivot, a position of 22 puts the
    // lower edge at 22 - 44 / 2 = 0, the bottom of the parent.
    auto* banner = Node("Banner", overlay, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 44.0f}, {0.0f, 22.0f});
    Fill(banner, {0.12f, 0.12f, 0.14f, 0.92f}, true);
    Label(FullScreen("Text", banner), LanguageManager::Instance().Text("ad_banner", "Ad"), 24,
          {0.85f, 0.85f, 0.8f, 1.0f});
    banner->SetActive(m_bannerWanted);
    m_banner = banner;

    auto* card = FullScreen("Interstitial", overlay);
    Fill(card, {0.04f, 0.06f, 0.1f, 0.78f}, true);
    auto* panel = Centred("Card", card, {560.0f, 420.0f}, {0.0f, 40.0f});
    Fill(panel, {0.96f, 0.93f, 0.84f, 1.0f}, false);
    Label(Centred("Title", panel, {520.0f, 80.0f}, {0.0f, 120.0f}),
          LanguageManager::Instance().Text("ad_title", "Advertisement"), 44, {0.15f, 0.15f, 0.2f, 1.0f});
    Label(Centred("Message", panel, {520.0f, 120.0f}, {0.0f, -10.0f}),
          LanguageManager::Instance().Text("ad_message", "A word from our sponsor"), 30,
          {0.25f, 0.25f, 0.3f, 1.0f});
    // A child of the background, not of the panel, but placed within the panel's area: the panel
    // reaches down to 40 - 210 = -170 and the button to -110 - 45 = -155.
    auto* skip = Centred("SkipButton", card, {220.0f, 90.0f}, {0.0f, -110.0f});
    Fill(skip, {0.2f, 0.6f, 1.0f, 1.0f}, true);
    auto* button = skip->AddComponent<OVButton>();
    // Held weakly, so the button does not keep the host alive.
    button->SetOnClickFunc([host = weak_from_this()] {
        if (auto h = host.lock())
        {
            h->SkipInterstitial();
        }
    });
    Label(FullScreen("Text", skip), LanguageManager::Instance().Text("ad_skip", "Skip"), 34,
          {1.0f, 1.0f, 1.0f, 1.0f});
    card->SetActive(m_showing == Showing::Interstitial);
    m_interstitial = card;

    auto* sponsorBreak = FullScreen("Rewarded", overlay);
    Fill(sponsorBreak, {0.03f, 0.05f, 0.09f, 0.92f}, true);
    Label(Centred("Title", sponsorBreak, {640.0f, 90.0f}, {0.0f, 220.0f}),
          LanguageManager::Instance().Text("ad_sponsor_break", "Sponsor break"), 52,
          {1.0f, 0.82f, 0.3f, 1.0f});
    // The starting text is a placeholder that ShowCountdown replaces when a break starts.
    m_countdown = Label(Centred("Countdown", sponsorBreak, {300.0f, 200.0f}, {0.0f, 20.0f}), "5", 150,
                        {1.0f, 1.0f, 1.0f, 1.0f});
    Label(Centred("Message", sponsorBreak, {640.0f, 80.0f}, {0.0f, -160.0f}),
          "Your reward comes when the break ends", 28, {0.8f, 0.85f, 0.9f, 1.0f});
    sponsorBreak->SetActive(m_showing == Showing::Rewarded);
    m_rewarded = sponsorBreak;
}

} // namespace Com::Orvane::Core
