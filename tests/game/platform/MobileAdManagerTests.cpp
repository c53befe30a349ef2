/*
 * Drives the ad manager with a scripted host activity that keeps the callbacks of each request, so
 * a test decides when a video starts, pays or stays away. A rewarded request gives up with a false
 * answer after five seconds unless the video starts or an answer comes first. The flag passed to a
 * handler comes from the host, so tests set it before calling back. Further tests cover scene
 * loads, destruction, calls from another thread and the queue that holds tasks until it is
 * drained.
 */
#include "engine/resources/Resources.h"
#include "game/core/ETimer.h"
#include "game/platform/MainThreadQueue.h"
#include "game/platform/ScriptedHostActivity.h"
#include "tests/game/platform/AdFixture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Com::Orvane::Core;

namespace {

// These have to match the manager's own messages: ad not shown and request closed, rewarded ad
// shown, reward earned. `Logged` looks for them as substrings, so after a change of wording in the
// manager the checks that expect none would pass without testing anything.
constexpr const char* kGiveUp = "未成功显示广告，关闭广告请求";
constexpr const char* kShown = "激励广告展示成功";
constexpr const char* kEarned = "激励奖励获取成功";

struct ScriptedAds : AdFixture
{
    std::shared_ptr<ScriptedHostActivity> host;
    ScriptedAds() : ScriptedAds(std::make_shared<ScriptedHostActivity>()) {}
    explicit ScriptedAds(std::shared_ptr<ScriptedHostActivity> h) : AdFixture(h), host(std::move(h)) {}
};

} // namespace

TEST(MobileAdManager, ARewardedRequestWithoutAVideoGivesUpAfterFiveSecondsOnce)
{
    ScriptedAds ads;
    ads.manager->ShowRewardAd(ads.Record());
    ASSERT_EQ(ads.host->rewards.size(), 1u);
    ads.Advance(4.9);
    EXPECT_TRUE(ads.answers.empty());
    EXPECT_TRUE(ads.manager->IsWaitingForVideo());
    // 4.9 + 0.2 = 5.1 s, just past the give-up.
    ads.Advance(0.2);
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    EXPECT_EQ(ads.Logged(kGiveUp), 1);
    ads.Advance(30);
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    // A video that pays after all still reaches the handler, with the flag read then.
    ads.host->mIsRewardAvailable = true;
    // Giving up does not discard the handler, so a caller can hear true after an earlier false.
    ads.host->rewards[0].onReward();
    EXPECT_EQ(ads.answers, (std::vector<bool>{false, true}));
}

TEST(MobileAdManager, AVideoShownAtTwoSecondsAndPaidAtThirtyDoesNotGiveUp)
{
    ScriptedAds ads;
    ads.manager->ShowRewardAd(ads.Record());
    ads.Advance(2);
    ads.host->rewards[0].onShown();
    EXPECT_EQ(ads.Logged(kShown), 1);
    // The request is now 30 s old, six times the give-up. The start of the video at 2 s ended that
    // wait, and the handler hears nothing until the video pays.
    ads.Advance(28);
    EXPECT_TRUE(ads.answers.empty());
    ads.host->mIsRewardAvailable = true;
    ads.host->rewards[0].onReward();
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
    EXPECT_EQ(ads.Logged(kEarned), 1);
    ads.Advance(10);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
    EXPECT_EQ(ads.Logged(kGiveUp), 0);
}

TEST(MobileAdManager, AnAnswerBeforeTheVideoStartsIsTheOnlyOne)
{
    // The activity answers "nothing to pay" without ever starting a video: the give-up must not
    // answer again, nor may a later CloseLoading.
    for (bool flag : {false, true})
    {
        ScriptedAds ads;
        ads.manager->ShowRewardAd(ads.Record());
        ads.Advance(1);
        // Set before the callback, because the manager takes the flag from the host when the
        // callback comes in.
        ads.host->mIsRewardAvailable = flag;
        ads.host->rewards[0].onReward();
        // Crosses the five-second mark, where a give-up left running would add a second answer.
        ads.Advance(10);
        ads.manager->CloseLoading();
        EXPECT_EQ(ads.answers, std::vector<bool>{flag});
    }
}

TEST(MobileAdManager, CloseLoadingByHandEndsTheRequestAndTheTimerStaysQuiet)
{
    ScriptedAds ads;
    ads.manager->ShowRewardAd(ads.Record());
    ads.Advance(1);
    ads.manager->CloseLoading();
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    EXPECT_FALSE(ads.manager->IsWaitingForVideo());
    ads.Advance(10);
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    // Closing by hand writes the same line as the timer does, so a count of one also shows that
    // the timer added none.
    EXPECT_EQ(ads.Logged(kGiveUp), 1);
}

TEST(MobileAdManager, ANewRequestEndsTheOneStillWaitingAndKeepsItsOwnGiveUp)
{
    ScriptedAds ads;
    std::vector<bool> first;
    ads.manager->ShowRewardAd([&](bool f) { first.push_back(f); });
    ads.Advance(3);
    // The new request answers the waiting one with false inside this call, before its handler
    // takes over.
    ads.manager->ShowRewardAd(ads.Record());
    EXPECT_EQ(first, std::vector<bool>{false});
    // The first request's video starting late changes nothing for the second.
    ads.host->rewards[0].onShown();
    ads.Advance(4.9);
    // 7.9 s after the first request but only 4.9 s after the second: the first one's deadline has
    // passed without ending the second.
    EXPECT_TRUE(ads.answers.empty());
    ads.Advance(0.2);
    // The second request gives up at its own 5.1 s, so the late start of the first video did not
    // cancel its timer.
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    EXPECT_EQ(first, std::vector<bool>{false});
}

TEST(MobileAdManager, TheInterstitialHandlerGetsTheFlagAndNoHandlerGetsNothing)
{
    ScriptedAds ads;
    for (bool flag : {true, false})
    {
        ads.manager->ShowInterstitialAd(ads.Record());
        ads.host->mIsInterstitial = flag;
        ads.host->interstitials.back()();
    }
    EXPECT_EQ(ads.answers, (std::vector<bool>{true, false}));

    ads.manager->ShowInterstitialAd(nullptr);
    ASSERT_EQ(ads.host->interstitials.size(), 3u);
    // The activity calls back whether or not a handler was given, so the manager has to cope with
    // a null one. The two answers recorded earlier stay the only ones.
    ads.host->interstitials.back()();
    ads.Advance(10);
    EXPECT_EQ(ads.answers.size(), 2u);
    EXPECT_TRUE(ads.log.Lines().empty());
}

TEST(MobileAdManager, ASecondManagerDestroysItselfAndTheFirstKeepsInstance)
{
    ScriptedAds ads;
    EXPECT_EQ(MobileAdManager::Instance(), ads.manager);
    auto* other = engine::GameObject::Create("Other");
    // The component is destroyed during the advance below, which would leave a raw pointer
    // dangling. The Ref turns false instead, so it can still be tested afterwards.
    engine::Ref<MobileAdManager> second(other->AddComponent<MobileAdManager>());
    EXPECT_EQ(MobileAdManager::Instance(), ads.manager);
    EXPECT_EQ(second->Activity(), nullptr) << "the newcomer never takes the activity";
    ads.Advance(0.1);
    EXPECT_FALSE(second);
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr) << "only the component goes";
    EXPECT_EQ(MobileAdManager::Instance(), ads.manager);
    EXPECT_EQ(ads.manager->Activity(), ads.host.get());
}

TEST(MobileAdManager, OutlivesASceneLoadWithItsPendingGiveUp)
{
    ScriptedAds ads;
    ads.world.GetResources().AddText("Scenes/Next", R"({"name":"Next","children":[{"name":"Fresh"}]})");
    ads.manager->ShowRewardAd(ads.Record());
    ads.world.LoadScene("Next");
    ads.Advance(1);
    ASSERT_NE(engine::GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(MobileAdManager::Instance(), ads.manager);
    // 1 + 4.1 = 5.1 s counted from before the load, so the give-up neither restarts nor gets lost
    // with the old scene.
    ads.Advance(4.1);
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
}

TEST(MobileAdManager, CallbacksFromAnotherThreadRunOnTheMainThreadNextFrame)
{
    ScriptedAds ads;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    ads.manager->ShowRewardAd([&](bool f) {
        ads.answers.push_back(f);
        ranOn.push_back(std::this_thread::get_id());
    });
    ads.manager->ShowInterstitialAd([&](bool f) {
        ads.answers.push_back(f);
        ranOn.push_back(std::this_thread::get_id());
    });
    std::thread activity([&] {
        ads.host->rewards[0].onShown();
        // Each flag is set on this thread just before its callback, so its value has to be taken
        // when the callback is made and not when the handler runs.
        ads.host->mIsRewardAvailable = true;
        ads.host->rewards[0].onReward();
        ads.host->mIsInterstitial = true;
        ads.host->interstitials[0]();
    });
    // Joined before the checks, so the answers and the host's flags are not touched by two threads
    // at once.
    activity.join();
    EXPECT_TRUE(ads.answers.empty()) << "nothing runs on the activity's thread";
    // The flags the activity set for its callbacks count, whatever they read by the time the frame comes.
    ads.host->mIsRewardAvailable = false;
    ads.host->mIsInterstitial = false;
    // A single frame is enough to deliver everything the other thread handed over.
    ads.Advance(1.0 / 60.0);
    EXPECT_EQ(ads.answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainThread, mainThread}));
    ads.Advance(10);
    EXPECT_EQ(ads.answers.size(), 2u) << "the video's start, handed over too, cancelled the give-up";
    EXPECT_EQ(ads.Logged(kGiveUp), 0);
}

TEST(MobileAdManager, CallbacksAfterTheManagerIsGoneAreDropped)
{
    ScriptedAds ads;
    ads.manager->ShowRewardAd(ads.Record());
    ads.manager->ShowInterstitialAd(ads.Record());
    engine::GameObject::Destroy(&ads.manager->GetGameObject());
    // The destruction takes effect as the world advances, so time has to pass before the instance
    // is null.
    ads.Advance(0.1);
    ASSERT_EQ(MobileAdManager::Instance(), nullptr);
    // The host still holds these callbacks, so they have to notice that the manager is gone and
    // not reach into a destroyed object.
    ads.host->rewards[0].onShown();
    ads.host->rewards[0].onReward();
    ads.host->interstitials[0]();
    // Long enough for the give-up, which went with the manager: the handlers do not even hear
    // false.
    ads.Advance(10);
    EXPECT_TRUE(ads.answers.empty());
}

TEST(MainThreadQueue, ATaskPostedWhileDrainingWaitsForTheNextDrain)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        // Posting from inside a running task must be possible. The new task waits for another
        // drain, so a task that keeps posting itself cannot hold one drain open forever.
        queue.Post([&] { ran.push_back(2); });
    });
    queue.Drain();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
