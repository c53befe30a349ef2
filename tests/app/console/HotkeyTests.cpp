// The hotkeys through the console's "key": the same presses the window makes.
#include "app/console/Hotkeys.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

namespace {

// Sends scripts with hotkey presses to a fresh game and checks what each press answered and what
// the board looks like afterwards. Play gives one answer per script line, so a[n] belongs to line
// n counted from zero, and adding a line shifts every index after it.
lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(3);
}

int Parked(const nlohmann::json& state, int level)
{
    int n = 0;
    for (const auto& s : state["slots"])
    {
        n += s["level"] == level ? 1 : 0;
    }
    return n;
}

TEST(Hotkeys, MergeAllMergesEveryPairOnceFromItsLevel)
{
    lapmerge::GameRun run(Options());
    auto a = consoletest::Play(
        run, "advance 1\nset RoleGold 100000\nbuy 1\nbuy 1\nbuy 1\nbuy 1\nbuy 1\nadvance 1\n"
             "key M\nset RoleLevel 3\n" PAST_THE_GUIDE "key m\nadvance 1\nstate\nkey M\nadvance 1\nstate\n");
    ASSERT_EQ(a.size(), 17u);
    EXPECT_FALSE(a[8]["ok"]) << "below its level merge-all is shut";
    EXPECT_NE(a[8]["error"].get<std::string>().find("level 3"), std::string::npos) << a[8];
    ASSERT_TRUE(a[11]["ok"]) << a[11];
    EXPECT_EQ(a[11]["did"], "merged 2 pairs");
    // Five level 1 karts make two pairs: one kart is left over and two of level 2 appear. The
    // second press joins those two into one of level 3, which brings the count of merges to 3.
    EXPECT_EQ(Parked(a[13], 1), 1);
    EXPECT_EQ(Parked(a[13], 2), 2) << "what a merge makes is not merged again by the same press";
    EXPECT_EQ(a[14]["did"], "merged 1 pair");
    EXPECT_EQ(Parked(a[16], 3), 1);
    EXPECT_EQ(a[16]["player"]["CombineCarNum"], 3);
}

TEST(Hotkeys, BuyHelpAndEscape)
{
    lapmerge::GameRun run(Options());
    auto a = consoletest::Play(
        run, "advance 1\nset RoleGold 1000\nkey B\nadvance 1\nstate\nkey F1\nkey Escape\n"
             "key ?\nkey ?\nkey Escape\nkey Z\nkey\nset RoleGold 0\nadvance 0.1\nkey B\nstate\n");
    ASSERT_EQ(a.size(), 16u);
    ASSERT_TRUE(a[2]["ok"]) << a[2];
    EXPECT_EQ(Parked(a[4], 1), 1);
    EXPECT_EQ(a[4]["player"]["RoleGold"], "900");
    EXPECT_EQ(a[5]["did"], "help shown");
    EXPECT_EQ(a[6]["did"], "help hidden") << "Escape puts the help away before any window";
    EXPECT_EQ(a[7]["did"], "help shown");
    EXPECT_EQ(a[8]["did"], "help hidden");
    // With the help already hidden, Escape turns to the windows and is refused.
    EXPECT_FALSE(a[9]["ok"]) << "no window open to close";
    EXPECT_FALSE(a[10]["ok"]);
    EXPECT_FALSE(a[11]["ok"]);
    EXPECT_FALSE(a[14]["ok"]) << "a press that buys nothing is no purchase: " << a[14];
    // Still the one kart from the first B press, since the second had no gold to spend.
    EXPECT_EQ(Parked(a[15], 1), 1);
}

} // namespace
