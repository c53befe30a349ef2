/*
 * Runs ads on the desktop host activity through the ad manager and inspects the overlay in the
 * live UI. A request goes from the manager to the host, which opens an overlay, closes it on time
 * or on a skip, and reports back, so that the caller's handler puts its flag in `answers`. Several
 * tests advance to just short of a deadline, then just past it, then much further to show that no
 * second answer follows.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/platform/DesktopHostActivity.h"
#include "game/ui/Base.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UiConsole.h"
#include "tests/game/platform/AdFixture.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;

namespace {

struct DesktopAds : AdFixture
{
    std::shared_ptr<DesktopHostActivity> host;
    // Delegates so that one host object can go both to the base, which installs it, and to `host`.
    explicit DesktopAds(bool rewardedAds = true)
        : DesktopAds(std::make_shared<DesktopHostActivity>(rewardedAds))
    {
    }
    // Bases are initialised before members, so the base gets its copy of the pointer before `h` is
    // moved from.
    explicit DesktopAds(std::shared_ptr<DesktopHostActivity> h) : AdFixture(h), host(std::move(h))
    {
        // The overlay is looked up under the Mask layer, so the layers are set up before a test
        // asks for an ad.
        LayerManager::Instance().initLayer();
    }
    engine::GameObject* Node(const std::string& path)
    {
        return UiConsole::Find(std::string("Mask/AdOverlay/") + path);
    }
    bool Shows(const std::string& path)
    {
        // An overlay without a node counts as not shown, and so does one hidden through a parent.
        engine::GameObject* node = Node(path);
        return node && node->ActiveInHierarchy();
    }
    std::string Countdown() { return Node("Rewarded/Countdown")->GetComponent<engine::ui::Text>()->text(); }
};

} // namespace

TEST(DesktopHostActivity, TheSponsorBreakCountsDownAndPaysAfterFiveSecondsOfGameTime)
{
    DesktopAds ads;
    ASSERT_TRUE(ads.manager->IsRewardAvailable());
    ads.manager->ShowRewardAd(ads.Record());
    EXPECT_EQ(ads.host->CurrentAd(), DesktopHostActivity::Showing::Rewarded);
    EXPECT_TRUE(ads.Shows("Rewarded"));
    EXPECT_EQ(ads.Countdown(), "5");
    EXPECT_FALSE(ads.manager->IsWaitingForVideo()) << "the break is the video: it has started";
    ads.Advance(2.5);
    // The countdown rounds up: 2.5 s left reads as 3, and the 0.1 s left after 4.9 s reads as 1.
    EXPECT_EQ(ads.Countdown(), "3");
    ads.Advance(2.4);
    EXPECT_TRUE(ads.answers.empty());
    EXPECT_EQ(ads.Countdown(), "1");
    ads.Advance(0.2);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
    EXPECT_EQ(ads.host->CurrentAd(), DesktopHostActivity::Showing::None);
    EXPECT_FALSE(ads.Shows("Rewarded"));
    ads.Advance(10);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
}

TEST(DesktopHostActivity, TheBreakRunsOnGameTimeNotOnFrames)
{
    DesktopAds ads;
    ads.world.GetTime().timeScale = 0.5f;
    ads.manager->ShowRewardAd(ads.Record());
    // At half speed 9.8 s of world time is 4.9 s of game time; the next 0.4 s makes it 5.1 s and
    // ends the break.
    ads.Advance(9.8);
    EXPECT_TRUE(ads.answers.empty());
    ads.Advance(0.4);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
}

TEST(DesktopHostActivity, TheCardEndsAfterThreeSecondsOrOnSkip)
{
    struct Case
    {
        const char* name;
        bool skip;
        // Both times follow the first second. Waited out, the card is checked at 2.9 s and 3.1 s.
        // Skipped, it is checked at once, when the tap has not landed yet, and again after 0.1 s.
        double stillShowingAfter;
        double goneAfter;
    };
    // One second into the card: waited out, or skipped (a tap lands over the next two frames).
    for (const Case& c : {Case{"waited out", false, 1.9, 0.2}, Case{"skipped", true, 0.0, 0.1}})
    {
        DesktopAds ads;
        ads.manager->ShowInterstitialAd(ads.Record());
        EXPECT_EQ(ads.host->CurrentAd(), DesktopHostActivity::Showing::Interstitial) << c.name;
        ads.Advance(1.0);
        if (c.skip)
        {
            // The player's route: a tap on the button, taken by the UI over anything below.
            std::string error;
            ASSERT_TRUE(UiConsole::Click(DesktopHostActivity::SkipButtonPath, &error)) << error;
        }
        ads.Advance(c.stillShowingAfter);
        EXPECT_TRUE(ads.answers.empty()) << c.name;
        ads.Advance(c.goneAfter);
        // Skipping answers true just as waiting does.
        EXPECT_EQ(ads.answers, std::vector<bool>{true}) << c.name;
        EXPECT_FALSE(ads.Shows("Interstitial")) << c.name;
        ads.Advance(5);
        EXPECT_EQ(ads.answers, std::vector<bool>{true}) << c.name;
    }
}

TEST(DesktopHostActivity, TheOverlaysCoverTheScreenWithoutCountingAsViews)
{
    DesktopAds ads;
    auto& events = engine::ui::EventSystem::Current();
    glm::vec2 centre{360.0f, 640.0f};
    EXPECT_EQ(events.Raycast(centre), nullptr);
    for (int kind = 0; kind < 2; ++kind)
    {
        kind == 0 ? ads.manager->ShowInterstitialAd(nullptr) : ads.manager->ShowRewardAd(nullptr);
        engine::GameObject* hit = events.Raycast(centre);
        ASSERT_NE(hit, nullptr);
        // The empty path names the overlay's own root, so a hit on the root or on something inside
        // it will do.
        EXPECT_TRUE(hit->IsChildOf(ads.Node("")) || hit == ads.Node(""));
        EXPECT_EQ(Base::OpenViewNum(), 0);
        // Six seconds outlast both the three-second card and the five-second break, so the next
        // round starts with no overlay open.
        ads.Advance(6);
        EXPECT_EQ(events.Raycast(centre), nullptr) << "a closed overlay takes no taps";
    }
}

TEST(DesktopHostActivity, WithRewardedVideosOffTheHandlerHearsNoAtOnce)
{
    DesktopAds ads(false);
    EXPECT_FALSE(ads.manager->IsRewardAvailable());
    ads.manager->ShowRewardAd(ads.Record());
    EXPECT_EQ(ads.answers, std::vector<bool>{false}) << "no five-second wait";
    EXPECT_EQ(ads.host->CurrentAd(), DesktopHostActivity::Showing::None);
    ads.Advance(10);
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    // A refused request still counts as a request.
    EXPECT_EQ(ads.host->GetRequests().rewarded, 1);
    // Switched back on, the break comes again.
    ads.host->SetRewardedAds(true);
    ads.manager->ShowRewardAd(ads.Record());
    ads.Advance(5.1);
    EXPECT_EQ(ads.answers, (std::vector<bool>{false, true}));
}

TEST(DesktopHostActivity, ARequestWhileAFullScreenAdShowsIsAnsweredAtOnceAsNotShown)
{
    DesktopAds ads;
    std::vector<bool> second;
    auto record = [&](bool f) { second.push_back(f); };

    ads.manager->ShowRewardAd(ads.Record());
    EXPECT_FALSE(ads.manager->IsRewardAvailable());
    ads.manager->ShowInterstitialAd(record);
    ads.manager->ShowRewardAd(record);
    // Both refusals arrive inside the calls, before time is advanced, and go to the new handler
    // and not to the one whose break is showing.
    EXPECT_EQ(second, (std::vector<bool>{false, false}));
    ads.Advance(5.1);
    EXPECT_EQ(ads.answers, std::vector<bool>{true}) << "the break that shows goes on";

    // The same rule the other way round: with a card showing, a rewarded request is refused.
    ads.manager->ShowInterstitialAd(ads.Record());
    ads.manager->ShowRewardAd(record);
    EXPECT_EQ(second, (std::vector<bool>{false, false, false}));
    ads.Advance(3.1);
    EXPECT_EQ(ads.answers, (std::vector<bool>{true, true}));
    // Closing the card answers its own handler and leaves the refused ones at three.
    EXPECT_EQ(second.size(), 3u);
}

TEST(DesktopHostActivity, TheBannerIsAThinStripWhileOneIsAskedFor)
{
    DesktopAds ads;
    EXPECT_FALSE(ads.host->BannerShown());
    ads.manager->ShowBanner();
    ads.manager->ShowBanner();
    EXPECT_TRUE(ads.host->BannerShown());
    ASSERT_TRUE(ads.Shows("Banner"));
    EXPECT_EQ(ads.Node("Banner/Text")->GetComponent<engine::ui::Text>()->text(), "Ad");
    ads.manager->HideBanner();
    // Banner requests do not nest: one hide ends two shows, although the host counted both.
    EXPECT_FALSE(ads.host->BannerShown());
    EXPECT_FALSE(ads.Shows("Banner"));
    EXPECT_EQ(ads.host->GetRequests().banner, 2);
}
