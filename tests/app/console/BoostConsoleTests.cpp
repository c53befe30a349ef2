// The buff shop and the time props, played through the console on a loaded game: which vehicles a
// buff takes, what it does to the track's pay, a timed boost running out over a bought buff, and
// relaunches on the same save.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgGainBuffmain.h"
#include "game/config/CfgGainBuffmainMgr.h"
#include "game/config/CfgTimePrice.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/gain/GainModel.h"
#include "game/modules/gain/GainViewRenderItem.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/timeprop/TimePropModel.h"
#include "game/player/PlayerInfoModel.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

namespace Module = Com::Orvane::Scripts::Module;
using consoletest::Play;
using Module::Gain::GainModel;
using Module::Player::PlayerInfoModel;
using Module::TimeProp::TimePropModel;

// Plays the buff shop and the time props through console scripts on a real game, then checks the
// JSON answers and, where a script cannot reach, the models themselves. Most fixture tests first
// have SaveApron write a save in one run and then open that file in a second run a minute later,
// so loading is part of what they test. Play gives one answer per command, so an index such as
// a[4] is the fifth line of the script and moves when a line is added. Direct calls to the models
// need a World::Scope on the run. The plain TEST cases work on pure calculations and start no
// game.
class BoostRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's save.
        dir = std::filesystem::temp_directory_path() /
              ("lapmerge-boost-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a directory left by a killed run could carry an old
        // save.db into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Every run of a test gets the same save path, which is what turns a second GameRun into a
    // relaunch; only the clock differs. The clock text has to be one that Parse accepts, as its
    // result is dereferenced directly.
    lapmerge::RunOptions Options(const char* clock) const
    {
        lapmerge::RunOptions o;
        o.skipFirstGuide = true;
        o.clockLocalTicks = *engine::Clock::Parse(clock);
        o.utcOffsetSeconds = 0;
        o.seed = 5;
        o.savePath = (dir / "save.db").string();
        return o;
    }

    // A save whose apron holds `slots` (slot id -> saved entry, "13,1" being on the track), at player
    // level 4 (7 slots, 3 on the track), with every feature button unlocked.
    void SaveApron(const std::map<int, std::string>& slots, const std::string& script = "")
    {
        lapmerge::GameRun run(Options("2026-12-22 08:00:00"));
        // The caller's script comes last, so its values win over the defaults set here, and it
        // runs before the slots are filled.
        Play(run, "advance 1\n" PAST_THE_GUIDE "set RoleLevel 4\nset RoleUnlockHero 13\n" + script);
        {
            engine::World::Scope scope(run.World());
            for (const auto& [id, entry] : slots)
            {
                // Entries go in as saved text, "level,state", without buying or merging, so a test
                // can set up vehicles in any slot at once. Slots missing from the map are not
                // touched.
                PlayerInfoModel::Instance().SetRoleHeroinfo(id, entry);
            }
        }
        Play(run, "quit\n");
    }

    // Holds the one save.db that all runs of a test share.
    std::filesystem::path dir;
};

// Levels of every slot, 0 for an empty one, in slot order.
std::vector<int> Levels(const nlohmann::json& state)
{
    std::vector<int> out;
    for (const auto& s : state["slots"])
    {
        out.push_back(s["level"].get<int>());
    }
    return out;
}

// The shop is used as a player would, by clicks, and the state is compared before the purchase,
// after it and after a relaunch. Slots 1, 2, 5, 6 and 7 hold parked level 13s, so five count
// towards the three asked.
TEST_F(BoostRun, ABuffTakesTheLowestNumberedParkedVehiclesAndARelaunchKeepsIt)
{
    // Income level 1 is owned; level 2 costs three vehicles of level 13. Slot 3's is out racing
    // and slot 4 holds another level.
    SaveApron({{1, "13,0"}, {2, "13,0"}, {3, "13,1"}, {4, "12,0"}, {5, "13,0"}, {6, "13,0"}, {7, "13,0"}},
              "set RoleGainLevel 1\nset RoleGainInfo 1.1\n");
    // Back within two minutes: no offline popup covers the page.
    auto run = std::make_unique<lapmerge::GameRun>(Options("2026-12-22 08:01:00"));
    // By index: 1 is the state before, 4 the shop before, 5 the press on Buy, 7 the state after
    // and 8 the shop after.
    auto a = Play(
        *run, "advance 2\nstate\nclick main:GainUpButton\nadvance 0.3\ninspect view:GainView\n"
              "click view:GainView/m_GridLayout/0/buyButton\nadvance 0.3\nstate\ninspect view:GainView\n");
    const auto& before = a[1]["gain"];
    ASSERT_EQ(before["offers"][0]["id"], 2);
    EXPECT_EQ(before["offers"][0]["have"], 5) << "the racing one is not counted";
    EXPECT_EQ(a[4]["fields"]["m_GridLayout"]["rows"][0],
              "Income +20% | +10%<color=#04FF10FF> > +20%</color> | Give up | 5 | /3 | Buy");
    ASSERT_TRUE(a[5]["ok"]) << a[5].dump();
    auto after = a[7];
    // The three taken are slots 1, 2 and 5: slot 3 is passed over because it races, slot 4 because
    // it is level 12. Slots 6 and 7 keep the two left over.
    EXPECT_EQ(Levels(after), (std::vector<int>{0, 0, 13, 12, 0, 13, 13}));
    EXPECT_EQ(after["slots"][2]["state"], 1) << "the racing vehicle stays out";
    // The new level adds to the factor instead of replacing it: 1.1 from the save plus 0.2 gives
    // 1.3.
    EXPECT_EQ(after["gain"]["income"], (nlohmann::json{{"factor", 1.3}, {"level", 2}}));
    EXPECT_EQ(after["gain"]["multipliers"]["income"], 1.3) << "the next lap pays the new factor";
    EXPECT_EQ(after["gain"]["offers"][0]["id"], 3) << "the next level is offered";
    // The count falls to 0 although two level 13s are still parked, so the next level asks for
    // another vehicle level and the row has to be counted afresh.
    EXPECT_EQ(
        a[8]["fields"]["m_GridLayout"]["rows"][0],
        "Income +35% | +20%<color=#04FF10FF> > +35%</color> | Give up | <color=white>0</color> | /3 | Buy");
    // The first run has to be over and destroyed before another opens the same save.
    Play(*run, "quit\n");
    run.reset();

    // An hour away is long enough for the offline popup, which does not matter here because only
    // the state is read and nothing is clicked.
    lapmerge::GameRun again(Options("2026-12-22 09:00:00"));
    auto relaunched = Play(again, "advance 2\nstate\n").back();
    EXPECT_EQ(Levels(relaunched), Levels(after));
    EXPECT_EQ(relaunched["gain"]["income"], after["gain"]["income"]);
    EXPECT_EQ(relaunched["gain"]["multipliers"]["income"], 1.3);
}

// Two guards are tried in turn: the button in the shop, then GainModel::Buy called directly, past
// the button. Both must refuse when one of the two level 9s is racing.
TEST_F(BoostRun, TooFewVehiclesLeaveTheButtonDarkAndBuyNothing)
{
    SaveApron({{1, "9,0"}, {2, "9,1"}});
    lapmerge::GameRun run(Options("2026-12-22 08:01:00"));
    auto a = Play(run, "advance 2\nclick main:GainUpButton\nadvance 0.3\ninspect view:GainView\n"
                       "click view:GainView/m_GridLayout/0/buyButton\nadvance 0.3\nstate\n");
    // Fresh buff levels: the level-1 row of each kind.
    std::vector<int> kinds, levels;
    // Offers come in the order of their kind, one each, which the two lists check together.
    for (const auto& o : a.back()["gain"]["offers"])
    {
        kinds.push_back(o["type"]);
        levels.push_back(o["level"]);
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(a[3]["fields"]["m_GridLayout"]["rows"].empty());
    EXPECT_FALSE(a[4]["ok"]) << "one parked level 9 of the two asked: the button cannot be pressed";
    EXPECT_EQ(Levels(a.back())[0], 9);
    EXPECT_EQ(a.back()["gain"]["income"]["level"], 0);
    engine::World::Scope scope(run.World());
    const auto* row = ::DBConfigManager::Instance().cfgGainBuffmainMgr().GetConfig(1);
    // Stops the test here if the row is missing, since the next line dereferences it.
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(GainModel::Buy(*row)) << "the model refuses as well";
    // One vehicle did match, so this shows that a refused purchase does not take part of its
    // price.
    EXPECT_EQ(PlayerInfoModel::Instance().GetRoleHeroinfo(1), "9,0");
}

// Income from 0 goes to 1 first; speed and the exchange fee add to what they hold. The vehicles and
// the factor are written in the same frame.
TEST_F(BoostRun, EachKindRaisesItsOwnFactorAndTheTrackFollows)
{
    // Three pairs, one for each kind of buff, and a racing vehicle in slot 7 that must still be
    // there at the end.
    SaveApron({{1, "9,0"}, {2, "9,0"}, {3, "10,0"}, {4, "10,0"}, {5, "11,0"}, {6, "11,0"}, {7, "1,1"}});
    lapmerge::GameRun run(Options("2026-12-22 08:01:00"));
    Play(run, "advance 2\n");
    // No Play follows, so no frame passes between a purchase and its checks. The factors in
    // TrackIncome therefore have to change as part of Buy itself.
    engine::World::Scope scope(run.World());
    auto& player = PlayerInfoModel::Instance();
    auto& track = TrackIncome::Instance();
    const auto& mgr = ::DBConfigManager::Instance().cfgGainBuffmainMgr();
    ASSERT_FLOAT_EQ(player.RoleSpeedinfo(), 1.0f) << "the racing vehicle started the speed factor";
    // Forces the start from 0: the factor is lifted to 1 and then gains 0.1, giving 1.1. Plain
    // adding would give 0.1 and cut the income to a tenth.
    player.SetRoleGainInfo(0.0f);
    ASSERT_TRUE(GainModel::Buy(*mgr.GetConfig(1)));
    EXPECT_EQ(player.GetRoleHeroinfo(1), "");
    EXPECT_EQ(player.GetRoleHeroinfo(2), "");
    EXPECT_FLOAT_EQ(player.RoleGainInfo(), 1.1f);
    EXPECT_FLOAT_EQ(track.gainReward, 1.1f);

    // Row 7 is the first speed level: 1.0 + 0.05 = 1.05.
    ASSERT_TRUE(GainModel::Buy(*mgr.GetConfig(7)));
    EXPECT_FLOAT_EQ(player.RoleSpeedinfo(), 1.05f);
    EXPECT_FLOAT_EQ(track.runSpeed, 1.05f) << "the racing vehicle speeds up at once";
    EXPECT_EQ(player.RoleSpeedLevel(), 1);

    // Row 12 is the first fee level. The fee is a share and not a factor, so it starts at 0
    // without being lifted to 1: 0 + 0.02 = 0.02.
    ASSERT_TRUE(GainModel::Buy(*mgr.GetConfig(12)));
    EXPECT_FLOAT_EQ(player.RoleCurrencyLevel(), 0.02f);
    EXPECT_EQ(player.RoleRateLevel(), 1);
    EXPECT_FALSE(GainModel::Buy(*mgr.GetConfig(12))) << "a level already owned is not sold twice";
    EXPECT_EQ(player.GetRoleHeroinfo(7), "1,1");
}

// The boost and the bought factor are kept apart and multiplied, so either can change without
// spoiling the other. The test buys while a boost runs, lets it expire, then carries a second
// boost over a relaunch.
TEST_F(BoostRun, ATimedIncomeBoostRunsOutOverABoughtBuffAndSurvivesARelaunch)
{
    SaveApron({{1, "9,0"}, {2, "9,0"}, {3, "1,1"}});
    auto run = std::make_unique<lapmerge::GameRun>(Options("2026-12-22 08:01:00"));
    auto a = Play(*run, "advance 2\nreward OnlineRevenue 3\nadvance 0.1\nstate\n");
    // No buff is owned yet, so the boost stands alone: 5 x 1.
    EXPECT_EQ(a.back()["gain"]["multipliers"]["income"], 5);
    // Two seconds are played before the reward, and its three seconds run from there: 08:01:02 + 3
    // s.
    EXPECT_EQ(a.back()["gain"]["incomeBoost"]["ends"], "2026-12-22 08:01:05");
    {
        engine::World::Scope scope(run->World());
        ASSERT_TRUE(GainModel::Buy(*::DBConfigManager::Instance().cfgGainBuffmainMgr().GetConfig(1)));
    }
    auto during = Play(*run, "state\n").back()["gain"];
    EXPECT_EQ(during["multipliers"]["income"], 5.5) << "the boost multiplies the bought factor";
    // 2.1 seconds are already played, so this reaches 5.6 and passes the end at 5.
    auto ended = Play(*run, "advance 3.5\nstate\n").back()["gain"];
    EXPECT_EQ(ended["multipliers"]["income"], 1.1) << "the bought buff outlasts the boost";
    EXPECT_EQ(ended["incomeBoost"]["running"], false);

    Play(*run, "reward OnlineRevenue 600\nadvance 0.1\nquit\n");
    run.reset();
    // The boost runs on while the game is closed. One that paused would come back with about 598
    // seconds instead of about 424.
    lapmerge::GameRun again(Options("2026-12-22 08:04:00"));
    auto back = Play(again, "advance 2\nstate\n").back()["gain"];
    EXPECT_EQ(back["incomeBoost"]["running"], true);
    // Ends at about 08:11:06; relaunched at 08:04:00 and two seconds played.
    EXPECT_NEAR(back["incomeBoost"]["seconds"].get<double>(), 424.0, 5.0);
    // Both parts come back from the save: 5 x 1.1.
    EXPECT_EQ(back["multipliers"]["income"], 5.5);
    EXPECT_EQ(back["income"]["level"], 1);
}

// The amount is income x 3600 x hours, or x 24 more for days, x (100 + bonus) / 100. For 4 hours
// at 10 a second with +10 % that is 14,400 x 10 x 1.1 = 158,400.
TEST(TimeProps, PayTheirHoursOrDaysOfTheIncomePerSecond)
{
    struct Case
    {
        // The count in hours means hours when type is 1 and days when type is 2; increase is the
        // bonus in percent.
        int hours, type, increase;
        int64_t income;
        // Kept as decimal text because the largest results do not fit an int64_t.
        const char* coins;
    };
    const Case cases[] = {
        {2, 2, 0, 10, "1728000"}, // two days at 10 a second
        {1, 1, 0, 10, "36000"},
        {12, 1, 0, 1239, "53524800"},
        {7, 2, 0, 9'000'000'000'000'000'000, "5443200000000000000000000"}, // beyond 64 bits, exact
        {3, 1, 0, 0, "0"},
        {0, 1, 0, 50, "0"},
        // The badge's bonus is paid: +10 % on 4 hours, +50 % on 7 days, truncated to whole coins.
        {4, 1, 10, 10, "158400"},
        {7, 2, 50, 9'000'000'000'000'000'000, "8164800000000000000000000"},
        {1, 1, 30, 7, "32760"},
        {1, 1, 25, 3, "13500"},
        {1, 1, 33, 1, "4788"},
        {1, 1, -20, 10, "36000"}, // a negative bonus is no bonus
    };
    for (const auto& c : cases)
    {
        CfgTimePrice row;
        row.time_hour = c.hours;
        row.time_type = c.type;
        row.diamond_increase = c.increase;
        EXPECT_EQ(TimePropModel::Amount(row, c.income).Body(), c.coins) << c.hours << " of type " << c.type;
    }
}

// The 40 diamonds pay for one purchase at 35 but not for two, so the same button is pressed once
// with success and once into the shortage alert.
TEST_F(BoostRun, ATimePropPaysItsShownCoinsForDiamondsAndStaysOpen)
{
    SaveApron({{1, "9,0"}, {2, "5,1"}}, "set RoleDimond 40\nset RoleGold 1000\n");
    lapmerge::GameRun run(Options("2026-12-22 08:01:00"));
    auto a = Play(run, "advance 2\nstate\nclick main:TimeButton\nadvance 0.3\ninspect view:TimePropView\n"
                       "click view:TimePropView/m_GridLayout/1/m_BuyButton\nadvance 0.3\n"
                       "click view:TimePropView/m_GridLayout/1/m_BuyButton\nadvance 0.3\nstate\n");
    // Read before the purchases and compared below with the live value after them. If the income
    // had moved in between, the expected payment would rest on the wrong number.
    int64_t income = a[1]["timeProps"]["income"];
    {
        engine::World::Scope scope(run.World());
        EXPECT_EQ(income, Module::MainPage::MainPageModel::Instance().GetAllEarningsNum());
    }
    ASSERT_GT(income, 0);
    auto rows = a[4]["fields"]["m_GridLayout"]["rows"];
    ASSERT_EQ(rows.size(), 6u);
    // Only the start of the row is compared, since the rest depends on the income.
    EXPECT_EQ(rows[0].get<std::string>().substr(0, 15), "1 Hour Income |");
    EXPECT_EQ(rows[3].get<std::string>().substr(0, 14), "1 Day Income |");
    EXPECT_EQ(rows[0].get<std::string>().find("+0%"), std::string::npos) << "no badge without a bonus";
    const auto& after = a.back();
    // 4 hours and the badge's +10 % for 35 diamonds once; the second asks 35 of the 5 left.
    EXPECT_EQ(after["player"]["RoleDimond"], 5);
    EXPECT_NE(rows[1].get<std::string>().find("+10%"), std::string::npos) << rows[1];
    // Multiplies before dividing, so that no fraction is lost on the way: 4 x 3600 x 110 / 100 is
    // 15,840 coins for each coin of income per second.
    auto paid = Com::Orvane::Core::Utils::AlphasInt(income) *
                Com::Orvane::Core::Utils::AlphasInt(4 * 3600 * 110) /
                Com::Orvane::Core::Utils::AlphasInt(100);
    // An exact match: the 1000 coins from the save plus one payment, so the refused press must
    // have paid nothing.
    EXPECT_EQ(after["player"]["RoleGold"], (paid + Com::Orvane::Core::Utils::AlphasInt(1000)).Body());
    EXPECT_EQ(after["alerts"].back(), "Shortage of Diamonds");
    EXPECT_EQ(after["timeProps"]["open"], true);
}

// With no income a time prop is worth 0 coins, so a press that went through would take diamonds
// for nothing. The click has to be refused and the diamonds left as they were.
TEST_F(BoostRun, AnEmptyApronHasNoIncomeToSell)
{
    SaveApron({}, "set RoleDimond 100\n");
    lapmerge::GameRun run(Options("2026-12-22 08:01:00"));
    auto a = Play(run, "advance 2\nclick main:TimeButton\nadvance 0.3\n"
                       "click view:TimePropView/m_GridLayout/0/m_BuyButton\nadvance 0.3\nstate\n");
    EXPECT_FALSE(a[3]["ok"]) << "the button is dark";
    EXPECT_EQ(a.back()["player"]["RoleDimond"], 100);
}

// Whole percents show no decimals and 0.025 keeps its half as "2.5". A float such as 0.1f is not
// exactly a tenth, so the text has to be rounded to come out as "10".
TEST(GainTexts, ShowThePreviousAndTheNextLevelInPercent)
{
    struct Case
    {
        float fraction;
        const char* text;
    };
    for (const Case& c :
         {Case{0.35f, "35"}, Case{0.1f, "10"}, Case{0.025f, "2.5"}, Case{0.0f, "0"}, Case{1.0f, "100"}})
    {
        EXPECT_EQ(Module::Gain::GainViewRenderItem::Percent(c.fraction), c.text) << c.fraction;
    }
}

// Runs without SaveApron, on a new game in an empty directory. The fee is taken off what a coin
// exchange asks, so a fee of 1 would bring the price of a unit down to 0.
TEST_F(BoostRun, TheExchangeFeeCanNeverTakeTheWholeRate)
{
    lapmerge::GameRun run(Options("2026-12-22 08:01:00"));
    auto a = Play(run, "advance 1\nset RoleCurrencyLevel 0.3\nset RoleCurrencyLevel 1\n");
    EXPECT_TRUE(a[1]["ok"]) << "every fee level of the tables";
    EXPECT_FALSE(a[2]["ok"]) << "a cut of the whole rate would leave nothing to exchange at";
}

} // namespace
