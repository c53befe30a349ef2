// The main page played through the console, as a player would: the first launch of a new player,
// the buy button, the boosts and their timers, the feature buttons and a relaunch.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryStore.h"
#include "game/board/BoardModel.h"
#include "game/board/CoinFlight.h"
#include "game/board/ShopEvent.h"
#include "game/board/SpeedEvent.h"
#include "game/board/TrackIncome.h"
#include "game/core/EventDispatcher.h"
#include "game/economy/BoostClock.h"
#include "game/modules/gain/GainEvent.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/loading/LoadingView.h"
#include "game/modules/mainpage/MainPageConsole.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/platform/PurchaseInterstitial.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/OVText.h"
#include "tests/app/console/ConsoleScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerWiring.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/CfgGuideHelp.h"
#include "game/config/CfgGuideHelpMgr.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/DBConfigManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

using Com::Orvane::Core::EventBus;
using Com::Orvane::Scripts::Module::MainPage::MainPageConsole;
using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::MainPage::MainPageView;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

using consoletest::Play;

// Play answers with one reply per script line, so index 0 is the reply to the single command sent
// here. The tests below index their replies the same way: with "click, advance, state" the
// snapshot is reply 2. The JSON is returned by value and stays valid after the game moves on.
nlohmann::json State(lapmerge::GameRun& run)
{
    return Play(run, "state\n").at(0);
}

// Every game in these tests starts from the same options, which is what lets them compare exact
// prices, amounts and times.
lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(5);
}

// The view manager is looked up while the run's world is in scope, so the page belongs to this run
// and not to another. The cast is unchecked and relies on FullName matching the type. Callers may
// already hold a scope of their own, as the income test does, since scopes nest.
MainPageView* Page(lapmerge::GameRun& run)
{
    engine::World::Scope scope(run.World());
    return static_cast<MainPageView*>(
        Com::Orvane::Core::BasicViewManager::Instance()->FindView(MainPageView::FullName));
}

// A loaded game with the main page open.
class MainPageRun : public ::testing::Test
{
  protected:
    // Two seconds carry the game past the loading bar: the Loading test below finds it unfinished
    // after 0.05 s and done after 2 s more. Without this the page would not be there to click.
    void SetUp() override { Play(run, "advance 2\n"); }
    // The test framework builds a new fixture for each test, so coins, levels and boosts set in
    // one test do not reach the next.
    lapmerge::GameRun run{Options()};
};

TEST_F(MainPageRun, ANewPlayerLandsOnTheMainPageOverTheBoard)
{
    auto s = State(run);
    const auto& page = s["mainPage"];
    ASSERT_TRUE(page.is_object()) << s.dump();
    EXPECT_EQ(page["gold"], "500");
    EXPECT_EQ(page["diamonds"], "0");
    EXPECT_EQ(page["buyPrice"], "100");
    EXPECT_EQ(page["buyEnabled"], true);
    EXPECT_EQ(page["level"], "Lv.1");
    EXPECT_EQ(page["income"], "0/s");
    EXPECT_EQ(page["badges"].size(), 0u);
    // Level 1 unlocks no feature button yet.
    EXPECT_EQ(page["buttons"].size(), 0u);
    // The main page replaced the loading screen; neither counts as an open view.
    EXPECT_EQ(s["openViewNum"], 0);
    // The page may sit in any layer, so the loop searches them all and the flag is checked once at
    // the end. The same pass proves that the loading screen is in none of them.
    bool mainPageShown = false;
    for (const auto& layer : s["views"])
    {
        for (const auto& v : layer["views"])
        {
            EXPECT_NE(v, "LoadingView");
            mainPageShown = mainPageShown || v == "MainPageView";
        }
    }
    EXPECT_TRUE(mainPageShown) << s["views"].dump();
}

TEST_F(MainPageRun, TheBuyButtonBuysRaisesThePriceAndRefusesAFullApron)
{
    // A delivery takes time, so a second passes between the click and the snapshot in which the
    // vehicle must be parked.
    auto a = Play(run, "click main:buy\nadvance 1\nstate\n");
    ASSERT_TRUE(a[0]["ok"]) << a[0].dump();
    const auto& s = a[2];
    EXPECT_EQ(s["mainPage"]["buyPrice"], "107") << "100 x 1.07";
    int parked = 0;
    for (const auto& slot : s["slots"])
    {
        // Counting slots of exactly level 1 checks the level delivered as well as the number: one
        // purchase must give one vehicle of the level that was paid for.
        parked += slot["level"] == 1 ? 1 : 0;
    }
    EXPECT_EQ(parked, 1);
    // The purchase pays the price shown before the tap: 500 - 100 = 400. The new price of 107
    // applies from the next one.
    EXPECT_EQ(s["player"]["RoleGold"], "400");

    // Fill the apron, then the button says so and takes nothing.
    {
        // Emptying the board's list of free places makes the apron count as full without buying a
        // vehicle for every slot.
        engine::World::Scope scope(run.World());
        BoardModel::Instance().freePark.clear();
    }
    // The coins are set far above the price so that a shortage cannot be the reason for the
    // refusal. The balance must then be exactly 100000 afterwards.
    a = Play(run, "state\nset RoleGold 100000\nclick main:buy\nadvance 1\nstate\n");
    auto after = a.back();
    EXPECT_EQ(after["player"]["RoleGold"], "100000");
    ASSERT_FALSE(after["alerts"].empty()) << after.dump();
    EXPECT_EQ(after["alerts"].back(), "No parking space");
}

// Short of coins: the greyed button says so when pressed and buys nothing, and no purchase path
// (the button's rule, the board's delivery) takes the coins below zero or gives an unpaid vehicle.
TEST_F(MainPageRun, APurchaseTheCoinsCannotPayIsRefused)
{
    auto vehicles = [](const nlohmann::json& state) {
        int n = 0;
        for (const auto& slot : state["slots"])
        {
            n += slot["level"] != 0 ? 1 : 0;
        }
        return n;
    };
    auto a = Play(run, "set RoleGold 60\nset RoleDimond 0\nadvance 0.1\ninspect view:MainPageView\nclick "
                       "main:buy\nadvance 1\n"
                       "state\n");
    EXPECT_FALSE(a[3]["fields"]["m_BuyButton"]["interactable"]) << "60 coins do not buy a kart of 100";
    EXPECT_EQ(a[6]["alerts"], nlohmann::json::array({"Shortage of Coins"}));
    EXPECT_EQ(a[6]["player"]["RoleGold"], "60");
    EXPECT_EQ(a[6]["mainPage"]["buyPrice"], "100") << "the price grows only with a purchase";
    EXPECT_EQ(vehicles(a[6]), 0);
    {
        engine::World::Scope scope(run.World());
        EXPECT_FALSE(MainPageModel::Instance().BuyHero(1)) << "the rule itself checks the coins";
        // A request that reaches the board unpaid, in coins or in diamonds, places nothing.
        for (unsigned money : {0u, 1u})
        {
            Com::Orvane::Scripts::Module::Shop::ShopEvent e(
                Com::Orvane::Scripts::Module::Shop::ShopEvent::BUYHERO);
            e.Level = 1;
            e.MoneyType = money;
            e.DropType = 1;
            EventBus::GetDispatcher().DispatchEvent(e);
            EXPECT_NE(e.Refused, Com::Orvane::Scripts::Module::Economy::Refusal::None) << money;
        }
    }
    a = Play(run, "advance 1\nstate\n");
    EXPECT_EQ(a[1]["player"]["RoleGold"], "60");
    EXPECT_EQ(a[1]["player"]["RoleDimond"], 0);
    EXPECT_EQ(vehicles(a[1]), 0);
}

TEST_F(MainPageRun, AConsolePurchaseRaisesTheButtonsPriceToo)
{
    // The console buys through the same path: the next tap on the button pays the new price.
    auto a = Play(run, "buy 1\nadvance 1\nstate\nclick main:buy\nadvance 1\nstate\n");
    ASSERT_TRUE(a[0]["ok"]) << a[0].dump();
    EXPECT_EQ(a[2]["mainPage"]["buyPrice"], "107");
    EXPECT_EQ(a[2]["player"]["RoleGold"], "400");
    EXPECT_EQ(a[5]["player"]["RoleGold"], "293") << "400 - 107";
    // The growth compounds: 100 x 1.07 = 107, then 107 x 1.07 = 114.49, shown as 114. The second
    // tap paid 107, the price on the button at that moment.
    EXPECT_EQ(a[5]["mainPage"]["buyPrice"], "114");
}

TEST_F(MainPageRun, EveryTwentiethPurchaseAsksForAnInterstitial)
{
    engine::World::Scope scope(run.World());
    auto& model = Com::Orvane::Core::PurchaseInterstitial::Instance();
    std::vector<int> asked;
    for (int i = 1; i <= 41; ++i)
    {
        int before = model.interstitialRequests;
        model.SetBuyTimes(i);
        if (model.interstitialRequests != before)
        {
            asked.push_back(i);
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{20, 40}));
}

TEST_F(MainPageRun, TheBuyButtonOffersEightLevelsBelowTheBest)
{
    struct Case
    {
        int unlocked;
        int offered;
    };
    for (Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{12, 4}})
    {
        Play(run, "set RoleUnlockHero " + std::to_string(c.unlocked) + "\nadvance 0.1\n");
        engine::World::Scope scope(run.World());
        MainPageView* page = Page(run);
        ASSERT_NE(page, nullptr);
        const auto* row = Com::Orvane::Scripts::Module::Shop::ShopInfoModel::Hero(c.offered);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(page->buy.heroName, row->hero_name) << "unlocked " << c.unlocked;
    }
}

TEST_F(MainPageRun, IncomeTextIsWhatTheTrackPaysASecond)
{
    engine::World::Scope scope(run.World());
    TrackIncome::Instance().runSpeed = 1.0f;
    TrackIncome::Instance().gainReward = 5.0f;
    PlayerInfoModel::Instance().SetHeroProfit(1500.0);
    EXPECT_EQ(MainPageConsole::Snapshot(*Page(run))["income"], "7,500/s");
    // A speed boost laps faster at the same pay a lap: the text follows at once, and back after.
    PlayerInfoModel::Instance().SetRoleSpeedinfo(1.0f);
    Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(2);
    EXPECT_EQ(MainPageConsole::Snapshot(*Page(run))["income"], "11,250/s");
    run.Advance(4.0);
    EXPECT_EQ(MainPageConsole::Snapshot(*Page(run))["income"], "7,500/s");
}

TEST_F(MainPageRun, ASpeedBoostRunsItsTimeAndDoesNotStack)
{
    auto boost = [&](float seconds) {
        engine::World::Scope scope(run.World());
        Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(seconds);
    };
    auto speed = [&] {
        engine::World::Scope scope(run.World());
        return TrackIncome::Instance().runSpeed;
    };
    Play(run, "set RoleSpeedinfo 1\n");
    boost(150);
    EXPECT_FLOAT_EQ(speed(), 1.5f);
    auto s = State(run);
    EXPECT_EQ(s["mainPage"]["badges"], nlohmann::json::array({"Speed✖1.5"}));
    EXPECT_FALSE(s["mainPage"]["boostTime"].get<std::string>().empty());
    Play(run, "advance 100\n");
    boost(150);
    EXPECT_FLOAT_EQ(speed(), 1.5f) << "a second boost replaces the time, it does not add speed";
    Play(run, "advance 120\n");
    EXPECT_FLOAT_EQ(speed(), 1.5f) << "the second boost's own 150 s still run";
    Play(run, "advance 40\n");
    EXPECT_FLOAT_EQ(speed(), 1.0f);
    s = State(run);
    EXPECT_EQ(s["mainPage"]["badges"].size(), 0u);
    EXPECT_EQ(s["mainPage"]["boostTime"], "");
    engine::World::Scope scope(run.World());
    EXPECT_EQ(PlayerInfoModel::Instance().RoleSpeedTime, 0.0f);
}

TEST_F(MainPageRun, TheSpeedButtonOpensTheSpeedUpScreenWhoseVideoAddsTimeUpToTheCap)
{
    Play(run,
         "set RoleSpeedinfo 1\nset RoleUnlockHero 2\nset RoleUnlockHero 3\nadvance 0.1\nadvance 0.1\nback\n");
    {
        engine::World::Scope scope(run.World());
        Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(1700);
    }
    auto a = Play(
        run, "click main:SpeedButton\nadvance 0.2\nclick view:SpeedUpView/m_VideoButton\nadvance 1\nstate\n"
             "advance 5\n");
    ASSERT_TRUE(a[0]["ok"]) << a[0].dump();
    ASSERT_TRUE(a[2]["ok"]) << a[2].dump();
    EXPECT_EQ(a[4]["ads"]["showing"], "rewarded") << "the sponsor break plays first";
    engine::World::Scope scope(run.World());
    // 1700 - 6 seconds of countdown + 150 would pass the cap: 1800, not 1844.
    EXPECT_NEAR(PlayerInfoModel::Instance().RoleSpeedTime, 1800.0f, 1.0f);
}

// The back key during the sponsor break closes the window under the video; the video still plays to
// its end and its 150 s are added, as a watched video always pays.
TEST_F(MainPageRun, TheSpeedUpVideoPaysWhenItsWindowWasClosedDuringIt)
{
    Play(run,
         "set RoleSpeedinfo 1\nset RoleUnlockHero 2\nset RoleUnlockHero 3\nadvance 0.1\nadvance 0.1\nback\n");
    auto a =
        Play(run, "click main:SpeedButton\nadvance 0.2\nclick view:SpeedUpView/m_VideoButton\nadvance 0.2\n"
                  "back\nadvance 0.2\nstate\nadvance 40\nstate\n");
    ASSERT_TRUE(a[2]["ok"]) << a[2].dump();
    EXPECT_EQ(a[6]["ads"]["showing"], "rewarded") << "the sponsor break plays on";
    EXPECT_EQ(a[8]["ads"]["showing"], "none");
    engine::World::Scope scope(run.World());
    // 150 s added at the video's end, counted down since.
    EXPECT_GT(PlayerInfoModel::Instance().RoleSpeedTime, 100.0f);
}

TEST_F(MainPageRun, AnIncomeBoostEndsBackAtTheBuffLevel)
{
    {
        engine::World::Scope scope(run.World());
        Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartGain(3);
        EXPECT_FLOAT_EQ(TrackIncome::Instance().gainReward, 5.0f);
    }
    EXPECT_EQ(State(run)["mainPage"]["badges"], nlohmann::json::array({"Income✖5"}));
    Play(run, "advance 3.5\n");
    engine::World::Scope scope(run.World());
    EXPECT_FLOAT_EQ(TrackIncome::Instance().gainReward, PlayerInfoModel::Instance().RoleGainInfo());
    EXPECT_EQ(PlayerInfoModel::Instance().RoleGainTime, 0.0f);
    EXPECT_EQ(MainPageConsole::Snapshot(*Page(run))["badges"].size(), 0u);
}

TEST_F(MainPageRun, FeatureButtonsAppearByUnlockAndRouteTheirClicks)
{
    // Levels are reached one at a time; each brings its own button.
    auto a =
        Play(run, "set RoleUnlockHero 2\nset RoleUnlockHero 3\nset RoleUnlockHero 4\nadvance 0.1\nstate\n");
    const auto& buttons = a[4]["mainPage"]["buttons"];
    std::vector<std::string> names;
    for (const auto& b : buttons)
    {
        names.push_back(b["name"]);
    }
    // Comparing the whole list checks the order on screen and the absence of further buttons, as
    // well as the three names.
    EXPECT_EQ(names, (std::vector<std::string>{"TaskButton", "ShopButton", "SpeedButton"}));
    // The celebration of the last unlock lies over the page, so "back" has to come before the
    // first click. The shop is closed again before the rank button is tried, so that its refusal
    // comes from the missing unlock and not from a window in the way.
    a = Play(
        run,
        "advance 0.1\nback\nclick main:ShopButton\nadvance 0.1\nstate\nclick view:ShopView/m_CloseButton\n"
        "advance 0.1\nclick main:RankButton\n");
    EXPECT_EQ(a[1]["closed"], "UnlockHeroView") << "the new level's celebration goes first";
    EXPECT_TRUE(a[4]["shop"]["open"]);
    EXPECT_FALSE(a[7]["ok"]) << "rank unlocks at level 7";

    // The rank is set before its button exists, so this checks the number the button is built
    // with. The next test changes the rank while the button is already there.
    std::string up = "set RoleRank 42\n";
    for (int level = 5; level <= 10; ++level)
    {
        up += "set RoleUnlockHero " + std::to_string(level) + "\n";
    }
    a = Play(run, up + "advance 0.1\nadvance 0.1\nback\nclick main:EmailButton\nadvance 0.1\nstate\n");
    const auto& last = a.back();
    EXPECT_EQ(last["alerts"].back(), "No Message");
    // Without this flag the loop would pass silently if no rank button existed at all.
    bool rankShown = false;
    for (const auto& b : last["mainPage"]["buttons"])
    {
        if (b["name"] == "RankButton")
        {
            rankShown = true;
            EXPECT_EQ(b["num"], "42") << "the rank button shows the player's rank";
        }
    }
    EXPECT_TRUE(rankShown);
}

// The rank button's counter: no place yet (the stored default, the largest int) shows no counter, a
// place shows itself, and a new place shows at once, without a relaunch.
TEST_F(MainPageRun, TheRankBadgeShowsAPlaceOrNothing)
{
    // The three outcomes are kept apart: a number, a button whose "num" field is absent, and no
    // button. A missing button can then not be mistaken for a missing counter.
    auto rankNum = [&](const nlohmann::json& state) {
        for (const auto& b : state["mainPage"]["buttons"])
        {
            if (b["name"] == "RankButton")
            {
                return b.value("num", std::string("(none)"));
            }
        }
        return std::string("(no button)");
    };
    // No time passes between setting a rank and the state that follows it, so the counter has to
    // change with the value itself and not on a later frame. After the restart the page needs its
    // loading time again, and "back" clears what lies over it.
    auto a = Play(run, "set RoleRank 2147483647\nset RoleUnlockHero 7\nadvance 0.1\nback\nstate\n"
                       "set RoleRank 42\nstate\nset RoleRank 2147483647\nstate\nrestart\nadvance 2\nback\n"
                       "state\n");
    EXPECT_EQ(rankNum(a[4]), "(none)") << "an unranked player's button built without a counter";
    EXPECT_EQ(rankNum(a[6]), "42") << "a place set later shows at once";
    EXPECT_EQ(rankNum(a[8]), "(none)");
    EXPECT_EQ(rankNum(a.back()), "(none)") << "a relaunch while unranked";
}

TEST_F(MainPageRun, UnlockingStartsTheGuideOfTheLevelButNotTheDrones)
{
    engine::World::Scope scope(run.World());
    using Com::Orvane::Scripts::Module::Guide::GuideEvent;
    std::vector<int> started;
    // The listener notes which guide each start carries, or 0 when the event comes without rows.
    // It captures the local list by reference.
    auto listener = engine::Listener<GuideEvent&>(
        [&](GuideEvent& e) { started.push_back(e.Data.empty() ? 0 : e.Data.front()->guide_id); });
    EventBus::GetDispatcher().AddEventListener<GuideEvent>(GuideEvent::START_UP, listener);
    auto& player = PlayerInfoModel::Instance();
    player.SetRoleUnlockHero(5);
    // The whole list is compared, so a second start of the same guide would fail as well as a
    // different one.
    EXPECT_EQ(started, std::vector<int>{10002}) << "level 5's guide is started by the drone alone";
    player.SetRoleUnlockHero(3);
    EXPECT_EQ(started.size(), 2u) << "level 3 has the speed guide";
    // The game belongs to the fixture and outlives this test body, so the listener has to go
    // before the list it writes to does.
    EventBus::GetDispatcher().RemoveEventListener<GuideEvent>(GuideEvent::START_UP, listener);
}

TEST_F(MainPageRun, TheGoldCounterRunsUpToTheNewAmount)
{
    // Each call takes a new snapshot, so the counter can be read in the middle of its run without
    // moving time forward.
    auto gold = [&] { return State(run)["mainPage"]["gold"].get<std::string>(); };
    Play(run, "set RoleGold 5000\nadvance 0.2\n");
    std::string midway = gold();
    // A comma at index 1 means four digits, as in "2,750". This has to hold before the next line
    // drops that one character to read the number.
    ASSERT_EQ(midway.find(','), 1u) << midway;
    int shown = std::stoi(midway.substr(0, 1) + midway.substr(2));
    EXPECT_GT(shown, 500);
    EXPECT_LT(shown, 5000);
    Play(run, "advance 0.3\n");
    EXPECT_EQ(gold(), "5,000");
    Play(run, "set RoleGold 123456789\nadvance 0.5\n");
    // Large amounts are cut to whole thousands, not rounded: 123456789 gives 123,456K, although
    // the 789 left over would round it up to 457.
    EXPECT_EQ(gold(), "123,456K");
}

TEST_F(MainPageRun, TheGoldCounterRunsThroughAmountsAcrossAUnit)
{
    // Every text on the way from 999,999 to 2,000K reads as an amount between the two.
    Play(run, "set RoleGold 999999\nadvance 0.5\nset RoleGold 2000000\n");
    // This turns the shown text back into coins: the commas go, and a trailing K multiplies by
    // 1000, so "2,000K" becomes 2000 x 1000 = 2000000. Texts on both sides of the unit change can
    // then be compared.
    auto amount = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        bool thousands = !text.empty() && text.back() == 'K';
        if (thousands)
        {
            text.pop_back();
        }
        return std::stoll(text) * (thousands ? 1000 : 1);
    };
    int64_t last = 0;
    // Thirty looks 0.02 s apart cover 0.6 s, longer than the half second in which the counter
    // finishes its run elsewhere in these tests. Starting from 0, the first look passes the
    // ordering check and each later one may not fall below the one before.
    for (int i = 0; i < 30; ++i)
    {
        std::string text = State(run)["mainPage"]["gold"].get<std::string>();
        int64_t shown = amount(text);
        EXPECT_GE(shown, last) << text;
        // The floor is 999000 and not 999999 because a text in K drops the last three digits.
        EXPECT_GE(shown, 999000) << text;
        EXPECT_LE(shown, 2000000) << text;
        last = shown;
        Play(run, "advance 0.02\n");
    }
    EXPECT_EQ(State(run)["mainPage"]["gold"], "2,000K");
}

TEST_F(MainPageRun, TheGoldCounterKeepsUpWithPaymentsFasterThanItsSteps)
{
    // Twenty payments in a tenth of a second: the counter shows the last amount within one step's
    // time after the running one, not twenty steps later.
    std::string burst;
    for (int i = 1; i <= 20; ++i)
    {
        burst += "set RoleGold " + std::to_string(1000 + i) + "\nadvance 0.005\n";
    }
    // The test above finds a run still under way after 0.2 s, so twenty of them in a row would
    // need more than 4 s. Reaching 1,020 within 0.9 s means that the amounts in between were
    // skipped.
    Play(run, burst + "advance 0.9\n");
    EXPECT_EQ(State(run)["mainPage"]["gold"], "1,020");
}

// Laps pay while a window is open: the top bar's counter goes on under it, and the shop, which
// covers the top bar, shows the same gold live on its own counter.
TEST_F(MainPageRun, TheGoldCounterStaysLiveUnderAWindowAndOnTheShop)
{
    Play(run, "set IsFristGuideOver 1\nset RoleUnlockHero 3\nadvance 0.2\nback\nadvance 0.3\n"
              "click main:SpeedButton\nadvance 0.3\nset RoleGold 5000\nadvance 1\n");
    auto state = State(run);
    ASSERT_GT(state["openViewNum"].get<int>(), 0) << state["views"].dump();
    EXPECT_EQ(state["mainPage"]["gold"], "5,000") << "the counter stopped under the speed-up window";
    Play(run, "back\nadvance 0.3\nclick main:ShopButton\nadvance 0.5\nset RoleGold 7000\nadvance 0.1\n");
    auto shopCounter = [&] {
        engine::World::Scope scope(run.World());
        auto* node =
            engine::GameObject::Find("MainWindow")->FindChild("Menu/ShopView/Panel/CoinCounter/m_CoinText");
        auto* text = node ? node->GetComponent<Com::Orvane::Core::OVText>() : nullptr;
        return text && node->ActiveInHierarchy() ? text->text() : std::string("(none)");
    };
    EXPECT_EQ(shopCounter(), "7,000");
    Play(run, "set RoleGold 123456789\nadvance 1.2\n");
    EXPECT_EQ(shopCounter(), "123,456K");
    EXPECT_EQ(State(run)["mainPage"]["gold"], "123,456K");
}

TEST_F(MainPageRun, TheSellAreaKnowsWhenThePointerIsOverIt)
{
    glm::vec2 at;
    {
        engine::World::Scope scope(run.World());
        ASSERT_NE(Page(run)->m_Delete.Get(), nullptr);
        // The centre of the area is in UI coordinates and is converted to the pointer coordinates
        // that the "move" command takes.
        at = engine::ui::PointerWiring::FromUi(
            run.World(), engine::ui::EventSystem::ScreenCenter(Page(run)->m_Delete.Get()));
    }
    // The flag is read from the board and not from the page, so the test covers the whole way from
    // the pointer to the model that uses it.
    auto over = [&] {
        engine::World::Scope scope(run.World());
        return BoardModel::Instance().isEnter;
    };
    Play(run, "move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nadvance 0.1\n");
    EXPECT_TRUE(over());
    // The pointer has to leave as well: a flag that stayed set would make the board take a later
    // drop for a sale.
    Play(run, "move 10 600\nadvance 0.1\n");
    EXPECT_FALSE(over());
}

TEST_F(MainPageRun, TheGuidesPointAtButtonsThatExist)
{
    // The speed guide starts when the speed button unlocks.
    Play(run, "set RoleUnlockHero 2\nset RoleUnlockHero 3\nadvance 0.1\n");
    engine::World::Scope scope(run.World());
    int checked = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgGuideHelpMgr().list)
    {
        // The drone's guide points at the drone, which flies in its own time.
        if (row->button_pos == "0" || row->button_pos.empty() || row->guide_id == 10002)
        {
            continue;
        }
        // The position is an object path from the configuration. Renaming or moving a button in
        // the page breaks its guide, and this check is what notices it.
        EXPECT_NE(engine::GameObject::Find(row->button_pos), nullptr) << row->button_pos;
        ++checked;
    }
    // If the filter skipped every row, the loop would pass without testing anything.
    EXPECT_GT(checked, 0);
}

TEST_F(MainPageRun, TheExperienceBarIsTheShareOfTheLevelReached)
{
    engine::World::Scope scope(run.World());
    auto& player = PlayerInfoModel::Instance();
    auto& model = MainPageModel::Instance();
    int from = model.OnLevelInfo(1), to = model.OnLevelInfo(2);
    int quarter = (to - from) / 4;
    player.SetRoleExp(from + quarter);
    EXPECT_NEAR(MainPageConsole::Snapshot(*Page(run))["exp"].get<float>(),
                static_cast<float>(quarter) / static_cast<float>(to - from), 0.001f);
    // Past the last level there is no next threshold: a full bar, never a division by zero.
    player.SetRoleLevel(100000);
    float v = MainPageConsole::Snapshot(*Page(run))["exp"].get<float>();
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST(Loading, TheBarRunsForwardOnlyAndTheLoadingScreenEndsUnderTheMainPage)
{
    // This test builds its own game because the fixture has already passed the loading screen by
    // the time a test body starts.
    lapmerge::GameRun run(Options());
    Play(run, "advance 0.05\n");
    engine::World::Scope scope(run.World());
    using Com::Orvane::Scripts::Module::Loading::LoadingView;
    // The pointer is taken while the screen is open and used again after the main page has
    // replaced it: the view is then inactive in the hierarchy, but the object still exists.
    auto* loading = static_cast<LoadingView*>(
        Com::Orvane::Core::BasicViewManager::Instance()->FindView(LoadingView::FullName));
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->IsLoaded()) << "the bar takes its time";
    run.Advance(2);
    ASSERT_TRUE(loading->IsLoaded());
    ASSERT_NE(loading->loadingSlider.Get(), nullptr);
    EXPECT_FLOAT_EQ(loading->loadingSlider.Get()->Value(), 1.0f);
    // A lower percent neither moves the bar back nor waits.
    EXPECT_EQ(loading->LoadingProgress(50).seconds, 0.0);
    EXPECT_FLOAT_EQ(loading->loadingSlider.Get()->Value(), 1.0f);
    EXPECT_FALSE(loading->GetGameObject().ActiveInHierarchy()) << "the full-scene main page closed it";
}

// A boost that was running when the game closed resumes with all the time it had left.
TEST(MainPageResume, BoostsResumeWithTheWholeRemainingTime)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-mainpage-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto options = Options();
    options.savePath = (dir / "save.db").string();
    constexpr float kGainLeft = 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
    {
        lapmerge::GameRun run(options);
        Play(run, "advance 2\nset RoleSpeedinfo 1\n");
        engine::World::Scope scope(run.World());
        // Two days, three hours, four minutes and five seconds of income boost, an hour of speed.
        Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartGain(kGainLeft);
        Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(3600);
        run.Quit();
    }
    lapmerge::GameRun run(options);
    Play(run, "advance 2\n");
    engine::World::Scope scope(run.World());
    auto& player = PlayerInfoModel::Instance();
    // The relaunch starts the clock where the first run started, so nearly all the time is left.
    EXPECT_NEAR(player.RoleGainTime, kGainLeft, 4.0);
    EXPECT_NEAR(player.RoleSpeedTime, 3600, 4.0);
    EXPECT_FLOAT_EQ(TrackIncome::Instance().runSpeed, player.RoleSpeedinfo() + 0.5f);
    std::filesystem::remove_all(dir);
}

// A kill keeps running boosts: their end times are saved as they start, not only at a pause or quit.
TEST(MainPageResumeDeathTest, BoostsRunOnAfterAKill)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The killed child runs this body again in a process of its own: the save's name is the same
    // in both (the parent clears it before the child starts).
    auto dir = std::filesystem::temp_directory_path() / "lapmerge-boostkill";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto options = Options();
    options.savePath = (dir / "save.db").string();
    constexpr float kGainLeft = 3 * 3600 + 5;
    EXPECT_EXIT(
        {
            lapmerge::GameRun run(options);
            Play(run, "advance 2\nset RoleSpeedinfo 1\n");
            {
                engine::World::Scope scope(run.World());
                auto& boosts = Com::Orvane::Scripts::Module::Economy::BoostClock::Instance();
                boosts.StartGain(kGainLeft);
                boosts.StartSpeed(600);
            }
            // A few frames are committed, then the process dies without a pause or a quit.
            Play(run, "advance 3\n");
            ::_exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    lapmerge::GameRun run(options);
    Play(run, "advance 2\n");
    {
        engine::World::Scope scope(run.World());
        auto& player = PlayerInfoModel::Instance();
        // The relaunch starts the clock where the first run started, so nearly all the time is left.
        EXPECT_NEAR(player.RoleGainTime, kGainLeft, 4.0);
        EXPECT_NEAR(player.RoleSpeedTime, 600, 4.0);
        EXPECT_FLOAT_EQ(TrackIncome::Instance().runSpeed, player.RoleSpeedinfo() + 0.5f);
        EXPECT_FLOAT_EQ(TrackIncome::Instance().gainReward, player.RoleGainInfo() * 5.0f);
    }
    run.Quit();
    std::filesystem::remove_all(dir);
}

// Setting the clock back between runs, or a tampered end time, never lengthens a boost.
TEST(MainPageResume, AClockSetBackNeverLengthensABoost)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-clockback-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto options = Options();
    options.savePath = (dir / "save.db").string();
    {
        lapmerge::GameRun run(options);
        Play(run, "advance 2\nset RoleSpeedinfo 1\n");
        engine::World::Scope scope(run.World());
        Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(150);
        run.Quit();
    }
    struct Case
    {
        const char* clock;
        const char* speedEnd; // empty: the end time the game wrote
        float atMost;
    };
    const Case cases[] = {
        {"2026-12-21 08:00:00", "", 152.0f}, // a day back
        {"2025-12-22 08:00:00", "", 152.0f}, // a year back
        // An end time far in the future: the most the boost holds.
        {"2026-12-22 08:00:00", "9999-12-31 23:59:59",
         static_cast<float>(Com::Orvane::Scripts::Module::Player::SavedValueCheck::kMaxSpeedBoostSeconds)},
    };
    for (const auto& c : cases)
    {
        auto o = options;
        o.clockLocalTicks = *engine::Clock::Parse(c.clock);
        if (*c.speedEnd)
        {
            lapmerge::GameRun run(o);
            engine::World::Scope scope(run.World());
            PlayerInfoModel::Instance().SetRoleSpeedTimeOffline(c.speedEnd);
            PlayerInfoModel::Instance().SetRoleOfflineTime("");
            run.World().Store().Flush();
            run.World().SetStore(std::make_unique<engine::MemoryStore>());
        }
        lapmerge::GameRun run(o);
        Play(run, "advance 2\n");
        engine::World::Scope scope(run.World());
        EXPECT_GT(PlayerInfoModel::Instance().RoleSpeedTime, 0.0f) << c.clock;
        EXPECT_LE(PlayerInfoModel::Instance().RoleSpeedTime, c.atMost) << c.clock;
        // The next case starts from the same save again: nothing of this run is written.
        run.World().SetStore(std::make_unique<engine::MemoryStore>());
    }
    std::filesystem::remove_all(dir);
}

TEST(MainPageRelaunch, TheBoardAndThePageComeBackAsTheyWere)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-relaunch-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto options = Options();
    options.savePath = (dir / "save.db").string();
    nlohmann::json before;
    {
        lapmerge::GameRun run(options);
        auto a =
            Play(run, "advance 2\n" PAST_THE_GUIDE "click main:buy\nadvance 1\nclick main:buy\nadvance 1\n"
                      "state\nquit\n");
        before = a[6];
    }
    lapmerge::GameRun run(options);
    auto after = Play(run, "advance 2\nstate\n")[1];
    EXPECT_EQ(after["mainPage"]["buyPrice"], before["mainPage"]["buyPrice"]);
    EXPECT_EQ(after["player"]["RoleGold"], before["player"]["RoleGold"])
        << "a returning player keeps the gold";
    EXPECT_EQ(after["slots"], before["slots"]);
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// This walks the whole scene and counts objects by exact name. Inactive objects count too, as
// nothing here looks at their state.
size_t CountNamed(lapmerge::GameRun& run, const std::string& name)
{
    engine::World::Scope scope(run.World());
    size_t n = 0;
    // The walk is held in a std::function because it calls itself by name, which a plain auto
    // lambda cannot do while it is being defined.
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
        // An object already marked for destruction may still hang in the tree, so it is left out;
        // otherwise an effect that has ended could still be counted.
        n += go->Name() == name && !go->IsDestroyPending() ? 1 : 0;
        for (size_t i = 0; i < go->ChildCount(); ++i)
        {
            walk(go->Child(i));
        }
    };
    const engine::Scene& scene = run.World().GetScene();
    for (size_t i = 0; i < scene.RootCount(); ++i)
    {
        walk(scene.Root(i));
    }
    return n;
}

} // namespace

// What a player feels: the buy button gives under the finger and comes back, a sale sends a
// handful of coins to the counter that vanish on arrival, and a paid lap shows its "+amount"
// rising and then gone.
TEST_F(MainPageRun, BuyingRacingAndSellingGiveTheirFeedback)
{
    Play(run, "set RoleGold 100000\n");
    engine::GameObject* buy = nullptr;
    {
        engine::World::Scope scope(run.World());
        buy = engine::GameObject::Find("MainPageView/m_BuyButton");
        ASSERT_TRUE(buy);
    }
    Play(run, "click main:buy\nadvance 0.05\n");
    EXPECT_LT(buy->GetTransform().LocalScale().x, 0.99f) << "pressed";
    Play(run, "advance 0.5\n");
    EXPECT_FLOAT_EQ(buy->GetTransform().LocalScale().x, 1.0f) << "back up";

    // The drag plays out over 0.2 s; the coins fly for 0.6 s more, the last leaving 0.25 s late.
    // The only vehicle is the apron's highest: the first drop asks, the second sells.
    auto a = Play(run, "drag slot:1 bin\nadvance 0.5\ndrag slot:1 bin\nadvance 0.35\n");
    ASSERT_TRUE(a.at(2).value("ok", false)) << a.at(2).dump();
    EXPECT_EQ(CountNamed(run, "FlyingCoin"), static_cast<size_t>(CoinFlight::Coins)) << State(run).dump();
    Play(run, "advance 1.5\n");
    EXPECT_EQ(CountNamed(run, "FlyingCoin"), 0u) << "the coins are gone once at the counter";

    Play(run, "buy 1\nadvance 1\ntap slot:1\n");
    bool paid = false;
    for (int i = 0; i < 600 && !paid; ++i)
    {
        Play(run, "advance 0.1\n");
        paid = CountNamed(run, "LapPay") > 0;
    }
    ASSERT_TRUE(paid) << "no lap paid in a minute";
    Play(run, "advance 1.5\n");
    EXPECT_EQ(CountNamed(run, "LapPay"), 0u) << "the rising pay is gone after its time";
}

TEST_F(MainPageRun, TheLapShowsWhatItPaidWithARunwayUpgradeOwned)
{
    // Level 1 pays 36 a lap; two runway upgrades add 10 %, and the "+amount" over the finish line
    // says 40, what the coins received.
    auto steps = Play(run, "set RoleRunwayLevel 2\nset RoleGold 1000\ndrag slot:1 bin\nadvance 1\nbuy "
                           "1\nadvance 1\ntap slot:1\n");
    for (const auto& step : steps)
    {
        ASSERT_TRUE(step.value("ok", true)) << step.dump();
    }
    auto lapText = [] {
        std::string text;
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
            if (go->Name() == "LapPay" && !go->IsDestroyPending())
            {
                if (auto* label = go->GetComponent<engine::ui::Text>())
                {
                    text = label->text();
                }
            }
            for (size_t i = 0; i < go->ChildCount(); ++i)
            {
                walk(go->Child(i));
            }
        };
        const engine::Scene& scene = engine::World::Current().GetScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
        {
            walk(scene.Root(i));
        }
        return text;
    };
    std::string gold = State(run)["player"]["RoleGold"];
    std::string shown;
    for (int i = 0; i < 600 && shown.empty(); ++i)
    {
        Play(run, "advance 0.1\n");
        shown = [&] {
            engine::World::Scope scope(run.World());
            return lapText();
        }();
    }
    EXPECT_EQ(shown, "+40");
    auto paid = std::stoll(std::string(State(run)["player"]["RoleGold"])) - std::stoll(gold);
    EXPECT_EQ(paid, 40) << "one lap paid";
}
