// The shop, the day's free vehicle and the jump prompt, played through the console on a loaded
// game as a player (or a script) would.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/board/BoardModel.h"
#include "game/board/InitCarCommand.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/CfgFreeUpgradeMgr.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/economy/Economy.h"
#include "game/modules/jump/JumpModel.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/shop/ShopModel.h"
#include "game/modules/shop/ShopView.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVGridRender.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace Module = Com::Orvane::Scripts::Module;
using consoletest::Play;
using Module::Player::PlayerInfoModel;

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(7);
}

// A raised vehicle level is celebrated first: the back key puts the celebration away.
class ShopRun : public consoletest::ConsoleRun
{
  protected:
    ShopRun() : ConsoleRun(Options()) {}
    void SetUp() override { Play(run, PAST_THE_GUIDE "advance 2\n"); }
    // Levels of the occupied slots, in slot order.
    std::vector<int> Parked()
    {
        std::vector<int> out;
        auto state = State();
        for (const auto& s : state["slots"])
        {
            if (s["level"].get<int>() > 0)
            {
                out.push_back(s["level"].get<int>());
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    bool RedPoint(const std::string& name)
    {
        auto state = State();
        for (const auto& p : state["redPoints"])
        {
            if (p["name"] == name)
            {
                return p["active"].get<bool>();
            }
        }
        return false;
    }
    std::vector<std::string> Rows()
    {
        return Play(run, "inspect view:ShopView\n")
            .at(0)["fields"]["m_GridLayout"]["rows"]
            .get<std::vector<std::string>>();
    }
};

// The vehicle tab opens at the buy button's vehicle (eight below the best reached), not at level 1;
// the profile's equipment buttons open the equipment tab.
TEST_F(ShopRun, OpensAtTheBestBuyAndTheProfileOpensTheEquipment)
{
    Play(run, "set RoleUnlockHero 20\nadvance 0.2\nadvance 0.1\nback\nclick main:ShopButton\nadvance 0.3\n");
    auto s = State()["shop"];
    EXPECT_EQ(s["page"], "vehicles");
    EXPECT_EQ(s["firstShown"], 12);
    Play(run, "click view:ShopView/m_CloseButton\nadvance 0.3\nclick main:role\nadvance 0.5\n"
              "click view:InfomationPageView/equipItem_1\nadvance 0.3\n");
    s = State()["shop"];
    EXPECT_EQ(s["open"], true);
    EXPECT_EQ(s["page"], "equipment");
}

// A row number is the list's own row: one whose cell is not shown scrolls the list there first.
TEST_F(ShopRun, ARowNumberBeyondTheShownCellsScrollsItsListThere)
{
    Play(run, "set RoleUnlockHero 20\nadvance 0.2\nadvance 0.1\nback\nset RoleGold 1000000000\n"
              "click main:ShopButton\nadvance 0.3\n");
    ASSERT_EQ(State()["shop"]["firstShown"], 12);
    auto a = Play(run, "click view:ShopView/m_GridLayout/0/BuyButton\nadvance 2\nstate\n"
                       "click view:ShopView/m_GridLayout/13/BuyButton\nadvance 2\nstate\n"
                       "click view:ShopView/m_GridLayout/99/BuyButton\n");
    EXPECT_EQ(a[0]["ok"], true) << a[0].dump();
    EXPECT_EQ(a[2]["shop"]["firstShown"], 1);
    EXPECT_EQ(a[3]["ok"], true) << a[3].dump();
    EXPECT_EQ(a[5]["shop"]["firstShown"], 14);
    EXPECT_EQ(Parked(), (std::vector<int>{1, 14}));
    EXPECT_EQ(a[6]["error"].get<std::string>().rfind("list m_GridLayout of ShopView holds ", 0), 0u)
        << a[6].dump();
}

TEST_F(ShopRun, BuysForCoinsAndDiamondsAndTheMainPageTakesTheRaisedPrice)
{
    // At unlocked level 3 level 1 sells for coins and level 2 for diamonds.
    Play(run, "set RoleUnlockHero 3\nset RoleGold 1000\nset RoleDimond 100\nadvance 0.2\nadvance "
              "0.1\nback\nclick main:ShopButton\n"
              "advance 0.3\n");
    auto s = State()["shop"];
    EXPECT_EQ(s["page"], "vehicles");
    EXPECT_EQ(s["cells"][0],
              (nlohmann::json{{"level", 1}, {"price", "100"}, {"currency", "coins"}, {"locked", false}}));
    EXPECT_EQ(s["cells"][1]["currency"], "diamonds");
    EXPECT_EQ(s["cells"][2]["locked"], true);

    // Two purchases of level 1 and one of level 2, each with two seconds to be delivered before
    // the next click.
    Play(run, "click view:ShopView/m_GridLayout/0/BuyButton\nadvance 2\nclick "
              "view:ShopView/m_GridLayout/0/BuyButton\n"
              "advance 2\nclick view:ShopView/m_GridLayout/1/BuyButton\nadvance 2\n");
    auto state = State();
    // 100, then 107 (x1.07), and the next one costs 114.
    EXPECT_EQ(state["player"]["RoleGold"], "793");
    // The level 2 vehicle took 15 of the 100 diamonds and left the coins alone.
    EXPECT_EQ(state["player"]["RoleDimond"], 85);
    EXPECT_EQ(state["shop"]["cells"][0]["price"], "114");
    EXPECT_EQ(Parked(), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(state["mainPage"]["buyPrice"], "100") << "the quick-buy price is re-read when the shop closes";
    Play(run, "click view:ShopView/m_CloseButton\nadvance 0.3\n");
    EXPECT_EQ(State()["mainPage"]["buyPrice"], "114");
}

TEST_F(ShopRun, NoSlotNoPurchaseAndAnUnaffordableCellCannotBeBought)
{
    // The first purchase takes 100 of the 150 coins, which leaves 50 against the next price of
    // 107.
    Play(run, "set RoleUnlockHero 3\nset RoleGold 150\nadvance 0.2\nadvance 0.1\nback\nclick "
              "main:ShopButton\nadvance 0.3\n"
              "click view:ShopView/m_GridLayout/0/BuyButton\nadvance 2\n");
    auto a = Play(run, "inspect view:ShopView\n").at(0);
    EXPECT_EQ(State()["player"]["RoleGold"], "50");
    // 107 > 50 coins: the cell's button goes dark, and no diamonds for the diamond cell either.
    In([] {
        auto* view = dynamic_cast<Module::Shop::ShopView*>(
            Com::Orvane::Core::BasicViewManager::Instance()->FindView(Module::Shop::ShopView::FullName));
        // ASSERT macros return from the function they stand in, so this ends only the lambda, and
        // the lambda must return nothing.
        ASSERT_NE(view, nullptr);
        auto cells = view->m_GridLayout->ItemRenders();
        auto* buy0 =
            cells.at(0)->GetGameObject().FindChild("BuyButton")->GetComponent<engine::ui::Selectable>();
        auto* buy1 =
            cells.at(1)->GetGameObject().FindChild("BuyButton")->GetComponent<engine::ui::Selectable>();
        EXPECT_FALSE(buy0->Interactable());
        EXPECT_FALSE(buy1->Interactable());
    });
    // With plenty of coins, the price can no longer be the reason for the refusal that follows.
    Play(run, "set RoleGold 100000\nadvance 0.1\n");
    In([] {
        // Every slot taken: the purchase is refused before anything is paid.
        BoardModel::Instance().freePark.clear();
    });
    Play(run, "click view:ShopView/m_ToggleShopEquip\nadvance 0.1\nclick "
              "view:ShopView/m_ToggleShopHero\nadvance 0.2\n"
              "click view:ShopView/m_GridLayout/0/BuyButton\nadvance 0.5\n");
    auto state = State();
    EXPECT_EQ(state["player"]["RoleGold"], "100000");
    EXPECT_EQ(state["alerts"].back(), "No parking space");
}

TEST_F(ShopRun, LocksShowTheLevelTwoAboveTheDiamondLimitAndHideThoseFurther)
{
    // Unlocked level 3: diamonds up to D = 2, so level 4 is D + 2 and level 5 is D + 3.
    Play(run, "set RoleUnlockHero 3\nadvance 0.2\nadvance 0.1\nback\nclick main:ShopButton\nadvance 0.3\n");
    auto rows = Rows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[2], "Buggy | 9/s | 3");
    EXPECT_EQ(rows[3], "Scooter | 17/s | 4");
    In([] {
        auto* view = dynamic_cast<Module::Shop::ShopView*>(
            Com::Orvane::Core::BasicViewManager::Instance()->FindView(Module::Shop::ShopView::FullName));
        view->m_GridLayout->ResetScrollPosition(4);
    });
    Play(run, "advance 0.1\n");
    // The first hidden one is level 5 (31 a second): all but its earnings are question marks.
    std::string firstHidden;
    for (const auto& row : Rows())
    {
        if (firstHidden.empty() && row.find("??????") != std::string::npos)
        {
            firstHidden = row;
        }
    }
    EXPECT_EQ(firstHidden, "?????? | ? | 31/s | ?");
    In([] {
        auto* view = dynamic_cast<Module::Shop::ShopView*>(
            Com::Orvane::Core::BasicViewManager::Instance()->FindView(Module::Shop::ShopView::FullName));
        for (auto* cell : view->m_GridLayout->ItemRenders())
        {
            auto* pic =
                cell->GetGameObject().FindChild("HeroPictureImage")->GetComponent<engine::ui::Image>();
            auto* name = cell->GetGameObject().FindChild("HeroNameText");
            bool hidden = name && cell->GetGameObject().FindChild("Lock")->ActiveSelf();
            EXPECT_EQ(pic->color, hidden ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1));
        }
    });
}

TEST_F(ShopRun, EquipmentListsTheNextUpgradesFirstAndDiscountsCompound)
{
    // Discount levels 1 to 3 (rows 11 to 13): enough currency for the first two, not the third.
    auto price = [this](int id) {
        return In([id] {
            return Module::Shop::ShopModel::EquipPrice(
                *::DBConfigManager::Instance().cfgEquipmentInfomainMgr().GetConfig(id));
        });
    };
    int64_t first = price(11), second = price(12), third = price(13);
    ASSERT_LT(first + second, first + second + third);
    int64_t currency = first + second + third / 2;
    Play(run, "set RoleUnlockHero 3\nset RoleCurrency " + std::to_string(currency) +
                  "\nadvance 0.2\nadvance 0.1\nback\nclick main:ShopButton\nadvance 0.3\n"
                  "click view:ShopView/m_ToggleShopEquip\nadvance 0.2\n");
    auto rows = Rows();
    EXPECT_EQ(rows[0].substr(0, 11), "Runway Lv.1");
    EXPECT_EQ(rows[1].substr(0, 13), "Discount Lv.1");
    EXPECT_EQ(rows[2].substr(0, 11), "Runway Lv.2");
    // Equipment is paid in currency: its price shows the currency's icon, not a coin.
    In([] {
        auto* view = dynamic_cast<Module::Shop::ShopView*>(
            Com::Orvane::Core::BasicViewManager::Instance()->FindView(Module::Shop::ShopView::FullName));
        auto* cell = view->m_GridLayout->ItemRenders().front();
        auto* icon = cell->GetGameObject().FindChild("BuyButton")->FindChild("BuyIconImage");
        EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->sprite, "Images/Common/currency");
    });
    // Discount 1 then discount 2: 100 x 0.98 x 0.98.
    Play(run, "click view:ShopView/m_GridLayout/1/BuyButton\nadvance 0.2\nclick "
              "view:ShopView/m_GridLayout/1/BuyButton\n"
              "advance 0.2\n");
    auto state = State();
    EXPECT_EQ(state["player"]["RoleDiscountLevel"], 2);
    EXPECT_EQ(state["player"]["RoleCurrency"], currency - first - second);
    EXPECT_EQ(In([] { return Module::Shop::ShopInfoModel::GetCachedPriceText("Pebble"); }), "96.04");
    EXPECT_EQ(Rows()[1].substr(0, 13), "Discount Lv.3");
    // The third is more than what is left.
    Play(run, "click view:ShopView/m_GridLayout/1/BuyButton\nadvance 0.2\n");
    state = State();
    EXPECT_EQ(state["alerts"].back(), "Shortage of currency");
    EXPECT_EQ(state["player"]["RoleDiscountLevel"], 2);

    // With every runway upgrade owned, the next discount heads the list.
    Play(run, "set RoleRunwayLevel 10\nclick view:ShopView/m_ToggleShopHero\nadvance 0.1\n"
              "click view:ShopView/m_ToggleShopEquip\nadvance 0.2\n");
    In([] { Module::Shop::ShopModel::Instance().InitData(); });
    Play(run, "click view:ShopView/m_ToggleShopHero\nadvance 0.1\nclick "
              "view:ShopView/m_ToggleShopEquip\nadvance 0.2\n");
    EXPECT_EQ(Rows()[0].substr(0, 13), "Discount Lv.3");
    // The coin cells carry the discount badge of the owned level.
    Play(run, "click view:ShopView/m_ToggleShopHero\nadvance 0.2\n");
    EXPECT_NE(Rows()[0].find("2%"), std::string::npos) << Rows()[0];
}

TEST_F(ShopRun, OneFreeVehicleADayLightsTheShopUntilTaken)
{
    Play(run, "set RoleUnlockHero 3\nadvance 1.2\n");
    EXPECT_TRUE(RedPoint("ShopButton"));
    Play(run, "advance 0.1\nback\nclick main:ShopButton\nadvance 0.3\n");
    // Opening the shop has already cleared the news of level 3, so from here on only the free
    // vehicle can light the button.
    EXPECT_FALSE(State()["shop"]["unlockNotice"]);
    EXPECT_EQ(State()["shop"]["freeBuy"], 2) << "the diamond-priced level";
    Play(run,
         "click view:ShopView/m_FreeButton\nadvance 2\nclick view:ShopView/m_CloseButton\nadvance 1.2\n");
    auto state = State();
    EXPECT_EQ(Parked(), (std::vector<int>{2}));
    // Level 2 normally costs diamonds, yet it was delivered to a player who has none.
    EXPECT_EQ(state["player"]["RoleDimond"], 0);
    // freeBuy holds a level while an offer stands and null once it is taken.
    EXPECT_TRUE(state["shop"]["freeBuy"].is_null());
    EXPECT_FALSE(RedPoint("ShopButton"));
    // Later the same day nothing comes back; the next day of the game clock restores it.
    Play(run, "clock +7200\nadvance 1.2\n");
    EXPECT_FALSE(RedPoint("ShopButton"));
    // A full day always crosses midnight, whatever the time of day before it.
    Play(run, "clock +86400\nadvance 1.2\n");
    EXPECT_TRUE(RedPoint("ShopButton"));
    // A new vehicle level is news until the shop is opened.
    Play(run, "click main:ShopButton\nadvance 0.3\nclick view:ShopView/m_FreeButton\nadvance 2\n"
              "click view:ShopView/m_CloseButton\nadvance 1.2\n");
    EXPECT_FALSE(RedPoint("ShopButton"));
    Play(run, "set RoleUnlockHero 4\nadvance 1.2\n");
    EXPECT_TRUE(RedPoint("ShopButton"));
}

TEST_F(ShopRun, RunwayUpgradesRaiseTheLapPayAndTheIncome)
{
    Play(run, "set HeroProfit 100\nadvance 0.1\n");
    double before = In([] { return TrackIncome::Instance().IncomePerSecond(); });
    Play(run, "set RoleRunwayLevel 2\nadvance 0.1\n");
    double after = In([] { return TrackIncome::Instance().IncomePerSecond(); });
    EXPECT_NEAR(after, before * 1.1, 1e-4);
    EXPECT_EQ(State()["mainPage"]["income"], "110/s");
    In([] {
        const auto* row = ::DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(1);
        // 3 a second x 12 s a lap = 36, and 10 % more.
        using Com::Orvane::Scripts::Module::Economy::Economy;
        EXPECT_EQ(Economy::LapPay(*row, 1.0f, Economy::RunwayFactor()).Body(), "40");
    });
}

// Adds direct access to the jump offer, so that most cases can ask for one without going through
// the shop.
class JumpRun : public ShopRun
{
  protected:
    // Every distance offers for sure, and the cool-down lies in the past.
    void Arm()
    {
        // The rows are edited in place, so the raised rates stay for the rest of the test. The
        // cool-down does not stay cleared: an offer starts it again, so call this before each
        // offer that should come at once.
        In([] {
            for (auto& row : ::DBConfigManager::Instance().cfgFreeUpgradeMgr().list)
            {
                row->rate = 99;
            }
            Module::Jump::JumpModel::Instance().SetTriggerCD(0);
        });
    }
    // The id of the returned row tells the outcome: the level asked for when no offer is made, the
    // higher level when one is.
    const CfgHeroAttributemain* Trigger(int level)
    {
        return In([level] { return Module::Jump::JumpModel::Instance().Trigger(level); });
    }
};

TEST_F(JumpRun, OffersOnlyNearTheBuyLimitAndOnceAMinute)
{
    // Unlocked level 12: the gold buy limit is 9.
    Play(run, "set RoleUnlockHero 12\nadvance 0.1\n");
    EXPECT_EQ(Trigger(9)->id, 9) << "the first query starts the cool-down";
    Arm();
    // The rates are raised and the cool-down is cleared, so distance is the only reason left for
    // getting level 3 back unchanged.
    EXPECT_EQ(Trigger(3)->id, 3) << "6 levels away";
    struct Case
    {
        // With the limit at 9, level 7 lies at distance 2 and gains 2 levels, giving 9; level 4
        // lies at distance 5 and gains 3, giving 7.
        int level, delivered;
    };
    // Distance 0 adds 1 level; distance 2 adds 2; distance 5 adds 3.
    for (const Case& c : {Case{9, 10}, Case{7, 9}, Case{4, 7}})
    {
        // The offer of the previous round started a cool-down that would block this one.
        Arm();
        EXPECT_EQ(Trigger(c.level)->id, c.delivered) << c.level;
        auto jump = State()["jump"];
        EXPECT_TRUE(jump["showing"]);
        EXPECT_EQ(jump["up"], c.delivered);
        EXPECT_EQ(jump["down"], c.level);
        // The prompt is put away so that the next round starts without one showing.
        Play(run, "click view:JumpView/closeButton\nadvance 0.2\n");
    }
    // 30 s after an offer none comes; a minute after it does.
    Play(run, "clock +30\n");
    // This query falls inside the cool-down and must not extend it: the one below comes 61 seconds
    // after the last offer but only 31 seconds after this one.
    EXPECT_EQ(Trigger(9)->id, 9);
    Play(run, "clock +31\n");
    EXPECT_EQ(Trigger(9)->id, 10);
}

TEST_F(JumpRun, ALookAtTheStateStartsNoCoolDown)
{
    Play(run, "set RoleUnlockHero 12\nadvance 0.1\n");
    // This answer is itself a look at the state, so the same check further down would show a
    // cool-down started by it.
    EXPECT_TRUE(State()["jump"]["coolDownEnd"].is_null());
    // Only the rates are raised here. Arm would also set the cool-down, the very value that has to
    // stay unset.
    In([] {
        for (auto& row : ::DBConfigManager::Instance().cfgFreeUpgradeMgr().list)
        {
            row->rate = 99;
        }
    });
    Play(run, "clock +61\n");
    EXPECT_TRUE(State()["jump"]["coolDownEnd"].is_null());
    // Had a look started the cool-down, it would be over after 61 seconds and this query would
    // offer level 10. Getting 9 back shows that none was running.
    EXPECT_EQ(Trigger(9)->id, 9)
        << "the game's own first query starts the cool-down, a minute after the look";
    EXPECT_TRUE(State()["jump"]["coolDownEnd"].is_string());
}

TEST_F(JumpRun, EveryAnswerDeliversAPaidVehicle)
{
    Play(run, "set RoleUnlockHero 12\nset RoleGold 100000000\nset RoleDimond 100\nadvance 0.1\nback\nclick "
              "main:ShopButton\n"
              "advance 0.3\n");
    // Shop row 8 is level 9, the buy limit: the offer is level 10.
    auto buy = [&] {
        Arm();
        Play(run, "click view:ShopView/m_GridLayout/8/BuyButton\nadvance 0.1\n");
    };
    buy();
    ASSERT_TRUE(State()["jump"]["showing"]);
    // Until answered, the bought vehicle is owed in the save, so a stop now loses nothing.
    EXPECT_EQ(In([] { return Com::Orvane::Core::GameDataManager::GetString(InitCarCommand::OwedKey); }),
              "9:1");
    Play(run, "click view:JumpView/closeButton\nadvance 2\n");
    EXPECT_EQ(Parked(), (std::vector<int>{9}));
    EXPECT_EQ(In([] { return Com::Orvane::Core::GameDataManager::GetString(InitCarCommand::OwedKey); }), "");

    // Too few diamonds: the offer stays. Then 3 diamonds on top of the price give level 10.
    buy();
    Play(run, "set RoleDimond 2\nclick view:JumpView/costButton\nadvance 0.2\n");
    auto state = State();
    EXPECT_TRUE(state["jump"]["showing"]);
    EXPECT_EQ(state["alerts"], nlohmann::json::array({"Shortage of diamonds"}));
    Play(run, "set RoleDimond 10\nclick view:JumpView/costButton\nadvance 2\n");
    EXPECT_EQ(State()["player"]["RoleDimond"], 7);
    EXPECT_EQ(Parked(), (std::vector<int>{9, 10}));

    // The free button delivers the upper one too.
    buy();
    Play(run, "click view:JumpView/freeButton\nadvance 2\n");
    EXPECT_EQ(Parked(), (std::vector<int>{9, 10, 10}));
    EXPECT_EQ(In([] { return Com::Orvane::Core::GameDataManager::GetString(InitCarCommand::OwedKey); }), "");
}

} // namespace
