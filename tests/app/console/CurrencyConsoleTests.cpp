// The diamond window and the exchange window, played through the console on a loaded game as a
// player (or a script) would, across relaunches on one save where the offer's period matters.
#include "app/console/Console.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

using consoletest::Play;

// Plays the exchange and diamond windows in whole launches: Launch starts a game on the test's
// save, runs a script, and hands back the final state. Alerts and inspected windows are gathered
// in the fixture on the way, so a test can check moments before the end. Calling Launch again with
// a later clock is a relaunch on the same save. The gathered lists carry over from one launch to
// the next unless the test clears them.
class CurrencyRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("lapmerge-currency-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // One launch on the save at the clock: plays the script, answers with the last state.
    nlohmann::json Launch(const char* clock, const std::string& script)
    {
        lapmerge::RunOptions o;
        o.skipFirstGuide = true;
        o.clockLocalTicks = *engine::Clock::Parse(clock);
        o.utcOffsetSeconds = 0;
        o.seed = 3;
        o.savePath = (dir / "save.db").string();
        lapmerge::GameRun run(o);
        // The closing commands are joined straight on, so a script that is not empty has to end in
        // a line break.
        auto answers = Play(run, PAST_THE_GUIDE "advance 2\n" + script + "state\nquit\n");
        nlohmann::json last;
        for (const auto& a : answers)
        {
            // Every command must be accepted, so a script here cannot press a dark button. A
            // purchase the game turns down shows up as an alert instead.
            EXPECT_TRUE(a["ok"]) << a.dump();
            // Only state answers carry the player. Each one overwrites the last, which leaves the
            // state appended after the script.
            if (a.contains("player"))
            {
                alerts.insert(alerts.end(), a["alerts"].begin(), a["alerts"].end());
                last = a;
            }
            // The default keeps an answer without a cmd from throwing.
            if (a.value("cmd", "") == "inspect")
            {
                inspected.push_back(a["fields"]);
            }
        }
        return last;
    }
    // Matches the whole text of an alert, not a part of it.
    bool Alerted(const std::string& text) const
    {
        return std::find(alerts.begin(), alerts.end(), text) != alerts.end();
    }

    std::filesystem::path dir;
    std::vector<std::string> alerts;
    std::vector<nlohmann::json> inspected;
};

// With 9999 coins at 8000 a unit the lowest and the highest amount are both 1, so plus, minus, Min
// and Max must all leave it at 1. The first exchange leaves 9999 - 8000 = 1999 coins, too few for
// the second.
TEST_F(CurrencyRun, TheExchangeButtonsKeepTheAmountBetweenOneAndTheMostTheCoinsBuy)
{
    auto s = Launch(
        "2026-12-22 08:00:00",
        "set RoleGold 9999\nset RoleCurrencyLevel 0.2\nadvance 0.2\nclick main:currency\nadvance 0.3\n"
        "click view:CurrencyView/m_AddButton\nadvance 0.1\nclick view:CurrencyView/m_SubButton\nadvance 0.1\n"
        "click view:CurrencyView/m_MinButton\nadvance 0.1\nclick view:CurrencyView/m_SubButton\nadvance 0.1\n"
        "click view:CurrencyView/m_MaxButton\nadvance 0.1\ninspect view:CurrencyView\n"
        "click view:CurrencyView/m_ChangeButton\nadvance 0.1\ninspect view:CurrencyView\n"
        "click view:CurrencyView/m_ChangeButton\nadvance 0.1\n");
    ASSERT_EQ(inspected.size(), 2u);
    EXPECT_EQ(inspected[0]["m_WordInput"]["text"], "1") << "9999 coins buy one unit at 8000";
    EXPECT_EQ(inspected[0]["m_GoldChangeText"]["text"], "8,000");
    EXPECT_EQ(inspected[1]["effect"]["active"], true) << "the exchange shows its effect";
    EXPECT_EQ(s["player"]["RoleGold"], "1999");
    EXPECT_EQ(s["player"]["RoleCurrency"], 1);
    // Nothing is affordable any more, so max is 0, yet the amount stays at its lower bound of 1
    // and the cost at 8000.
    EXPECT_EQ(
        s["exchange"],
        (nlohmann::json{{"open", true}, {"ratio", 8000}, {"max", "0"}, {"amount", 1}, {"cost", "8000"}}));
    EXPECT_TRUE(Alerted("Shortage of Coins")) << "the second exchange finds 1999 coins";
}

// Two presses on plus take the amount from 1 to 3, which costs 3 x 10,000 with no fee set. The
// typed letter then makes the field unreadable as a number, and that exchange must leave the
// 70,000 coins alone.
TEST_F(CurrencyRun, AnAmountPickedOrTypedIsWhatIsPaid)
{
    auto s = Launch(
        "2026-12-22 08:00:00",
        "set RoleGold 100000\nadvance 0.2\nclick main:currency\nadvance 0.3\n"
        "click view:CurrencyView/m_AddButton\nadvance 0.1\nclick view:CurrencyView/m_AddButton\nadvance 0.1\n"
        "click view:CurrencyView/m_ChangeButton\nadvance 0.1\n"
        "type view:CurrencyView/m_WordInput x\nclick view:CurrencyView/m_ChangeButton\nadvance 0.1\n");
    EXPECT_EQ(s["player"]["RoleGold"], "70000");
    EXPECT_EQ(s["player"]["RoleCurrency"], 3);
    EXPECT_TRUE(Alerted("Enter a whole amount of at least 1")) << "\"1x\" is no amount";
    // 70,000 / 10,000 = 7.
    EXPECT_EQ(s["exchange"]["max"], "7");
}

TEST_F(CurrencyRun, APackGrantsNothingAndTheVideoOfferOnceADayAcrossRelaunches)
{
    // The window is closed and opened again before it is inspected, to show that its reward list
    // is not filled a second time. The last 6 seconds give the video time to finish before the
    // state is read.
    auto s =
        Launch("2026-12-22 08:00:00",
               "advance 0.2\nclick main:DiamondButton\nadvance 0.3\nclick view:DiamondView/m_DiamondList/2\n"
               "advance 0.3\nclick view:DiamondView/m_CloseButton\nadvance 0.3\nclick main:DiamondButton\n"
               "advance 1.2\ninspect view:DiamondView\nclick view:DiamondView/m_GainButton\nadvance 6\n");
    EXPECT_TRUE(Alerted("Purchases with real money are not available on this platform"));
    ASSERT_EQ(inspected.size(), 1u);
    EXPECT_EQ(inspected[0]["m_Price"]["text"], "X50 | Supply X2 | Time X1h")
        << "one slot a reward, opened twice";
    // The offer's period ends at midnight, 16 hours after 08:00; less the 4.3 seconds played and
    // cut to whole seconds, that is 15:59:55.
    EXPECT_EQ(inspected[0]["m_LimitText"]["text"], "15:59:55") << "4.3 s after 08:00";
    EXPECT_EQ(s["player"]["RoleDimond"], 50) << "the video's 50 diamonds, none from the pack";
    EXPECT_EQ(s["diamonds"]["offer"]["taken"], true);

    // Later the same day: the countdown reads the clock, the offer stays taken.
    inspected.clear();
    // The list was emptied just before, because at(0) would otherwise still be the window of the
    // first launch.
    s = Launch("2026-12-22 20:00:00", "click main:DiamondButton\nadvance 0.3\ninspect view:DiamondView\n");
    // Compared in whole minutes, so the seconds played since 20:00 do not matter: 3:59:57 gives
    // 239.
    EXPECT_EQ(s["diamonds"]["offer"]["secondsLeft"].get<int>() / 60, 3 * 60 + 59);
    EXPECT_EQ(inspected.at(0)["m_GainButton"]["interactable"], false);
    EXPECT_EQ(inspected.at(0)["m_GainButton"]["text"], "Claimed");
    EXPECT_EQ(s["player"]["RoleDimond"], 50);

    // The next day is a new period.
    s = Launch("2026-12-23 09:00:00", "");
    // Nothing is clicked in this launch: the change of day alone frees the offer.
    EXPECT_EQ(s["diamonds"]["offer"]["taken"], false);
}

} // namespace
