/*
 * Drives the simulated ads of a desktop run, partly through console lines and partly by calling
 * MobileAdManager directly, and checks the JSON that the console answers. AdRun pairs a game run
 * with its console and collects what the ad callbacks report. Time moves only through "advance"
 * lines, so each test decides when an ad has ended.
 */
#include "app/console/Console.h"
#include "game/platform/DesktopHostActivity.h"
#include "game/platform/MobileAdManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Com::Orvane::Core;

namespace {

struct AdRun
{
    // Declared before the console, which is built from it, since members are initialised in this
    // order.
    lapmerge::GameRun run;
    lapmerge::Console console{run};
    std::vector<bool> answers;

    explicit AdRun(lapmerge::RunOptions options = {}) : run(std::move(options)) { Run("advance 1"); }
    nlohmann::json Run(const std::string& line)
    {
        bool isCommand = false;
        return console.RunLine(line, isCommand);
    }
    MobileAdManager& Ads()
    {
        // The scope ends when this returns, so use the reference only for calls that do not need
        // the run's world to be current; InWorld keeps the scope open for the whole call.
        engine::World::Scope scope(run.World());
        return *MobileAdManager::Instance();
    }
    template <typename F> void InWorld(F f)
    {
        engine::World::Scope scope(run.World());
        f(*MobileAdManager::Instance());
    }
    std::function<void(bool)> Record()
    {
        // The callback holds `this`, so the AdRun must stay in place for as long as an ad may
        // still answer.
        return [this](bool f) { answers.push_back(f); };
    }
};

} // namespace

TEST(AdConsole, TheRunHasOneManagerOnTheDesktopHostAndStateShowsItsAds)
{
    AdRun r;
    engine::World::Scope scope(r.run.World());
    ASSERT_NE(MobileAdManager::Instance(), nullptr);
    EXPECT_NE(dynamic_cast<DesktopHostActivity*>(MobileAdManager::Instance()->Activity()), nullptr);
    EXPECT_EQ(r.Run("state")["ads"], nlohmann::json::parse(
                                         R"({"banner": false, "requests": {"banner": 0, "interstitial": 0,
                                             "rewarded": 0}, "showing": "none"})"));
    // Both ads are up together: the banner has its own flag, while "showing" names the rewarded
    // one.
    r.InWorld([&](MobileAdManager& m) {
        m.ShowBanner();
        m.ShowRewardAd(r.Record());
    });
    auto ads = r.Run("state")["ads"];
    EXPECT_EQ(ads["banner"], true);
    EXPECT_EQ(ads["requests"]["rewarded"], 1);
    EXPECT_EQ(ads["showing"], "rewarded");
    r.Run("advance 5.1");
    // Comparing the whole vector also checks that the callback ran exactly once.
    EXPECT_EQ(r.answers, std::vector<bool>{true});
    EXPECT_EQ(r.Run("state")["ads"]["showing"], "none");
}

TEST(AdConsole, AdsAskedForFromTheConsoleShowAsTheGameWouldHaveThem)
{
    AdRun r;
    struct Case
    {
        const char* line;
        const char* key;
        nlohmann::json value;
    };
    // The cases share one run, so their order counts: the banner must be shown before hiding it
    // proves anything.
    for (const Case& c : {Case{"ads show banner", "banner", true}, Case{"ads hide banner", "banner", false},
                          Case{"ads show interstitial", "showing", "interstitial"}})
    {
        auto answer = r.Run(c.line);
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        EXPECT_EQ(answer["ads"][c.key], c.value) << c.line;
    }
    // Lets the interstitial end, so that "showing" can pass to the rewarded ad. In the counts
    // below the banner stands at 1, because hiding is not a request.
    r.Run("advance 3.1");
    EXPECT_EQ(r.Run("ads show rewarded")["ads"]["showing"], "rewarded");
    auto state = r.Run("state")["ads"];
    EXPECT_EQ(state["requests"], nlohmann::json::parse(R"({"banner": 1, "interstitial": 1, "rewarded": 1})"));
}

TEST(AdConsole, TheSkipButtonIsReachedWithClick)
{
    AdRun r;
    r.InWorld([&](MobileAdManager& m) { m.ShowInterstitialAd(r.Record()); });
    EXPECT_EQ(r.Run("state")["ads"]["showing"], "interstitial");
    auto answer = r.Run(std::string("click ui:") + DesktopHostActivity::SkipButtonPath);
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    r.Run("advance 0.1");
    // Skipping an interstitial still answers true.
    EXPECT_EQ(r.answers, std::vector<bool>{true});
    EXPECT_EQ(r.Run("state")["ads"]["showing"], "none");
    // The button goes away with its ad, so the same click must now fail.
    answer = r.Run(std::string("click ui:") + DesktopHostActivity::SkipButtonPath);
    EXPECT_EQ(answer["ok"], false);
}

TEST(AdConsole, RewardedVideosSwitchFromTheConsoleAndTheCommandLine)
{
    lapmerge::RunOptions off;
    off.rewardedAds = false;
    AdRun r(off);
    EXPECT_EQ(r.Run("ads")["rewarded"], false);
    EXPECT_FALSE(r.Ads().IsRewardAvailable());
    auto answer = r.Run("ads rewarded on");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["rewarded"], true);
    EXPECT_TRUE(r.Ads().IsRewardAvailable());
    r.Run("ads rewarded off");
    r.InWorld([&](MobileAdManager& m) { m.ShowRewardAd(r.Record()); });
    // With rewarded videos off the answer is false and comes at once, with no "advance" between.
    EXPECT_EQ(r.answers, std::vector<bool>{false});
    // Covers a missing word, an unknown value, a switch on the wrong kind of ad, a surplus word
    // and unknown ad names; each must give the same usage text.
    for (const char* bad : {"ads rewarded", "ads rewarded maybe", "ads banner on", "ads rewarded on now",
                            "ads show popup", "ads hide card"})
    {
        answer = r.Run(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_EQ(
            answer["error"],
            "usage: ads | ads rewarded on|off | ads show banner|interstitial|rewarded | ads hide banner")
            << bad;
    }
}
