// The level-up window played through the console on the shipped tables.
#include "app/console/Console.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using consoletest::Play;

lapmerge::RunOptions Options()
{
    return consoletest::FixedFirstStart(7);
}

TEST(LevelUpConsole, ATwoLevelJumpShowsTheFinalLevelAndPaysItOnce)
{
    lapmerge::GameRun run(Options());
    auto a = Play(run, PAST_THE_GUIDE "advance 2\nset RoleExp 17\nadvance 0.1\ninspect view:LevelUpView\n"
                                      "set RoleExp 400\nadvance 0.4\ninspect view:LevelUpView\nstate\n");
    EXPECT_EQ(a[4]["error"], "view LevelUpView is not open") << "level 1 opens nothing";
    const auto& f = a[7]["fields"];
    EXPECT_EQ(f["levelNumText"]["text"], "4");
    // Level 4 against level 3: one more parking place and runway lane, and its own coins only.
    EXPECT_EQ(f["rewardView"]["rows"],
              nlohmann::json::array({"Park | +1", "Channel | +1", "Coins | 779,000"}))
        << f.dump();
    EXPECT_FALSE(f["LevelDiamondMark_0"].contains("text")) << "below the first milestone mark 0 is empty";
    EXPECT_EQ(a[8]["ads"]["requests"]["interstitial"], 0) << "not before half a second";
    a = Play(run, "advance 0.2\nclick ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.1\n"
                  "click view:LevelUpView/closeButton\nadvance 1\nstate\n");
    EXPECT_EQ(a[5]["ads"]["requests"]["interstitial"], 1);
    EXPECT_EQ(a[5]["player"]["RoleLevel"], 4);
    EXPECT_EQ(a[5]["player"]["RoleGold"], "779000") << "one level's coins, granted once";
    EXPECT_EQ(a[5]["openViewNum"], 0);
}

// A level reached while the window shows the last one: the window moves on to it and pays it too,
// each level once.
TEST(LevelUpConsole, ASecondLevelUpWhileTheWindowIsOpenMovesItOnAndPaysBoth)
{
    lapmerge::GameRun run(Options());
    auto coins = [](const nlohmann::json& rows) {
        for (const auto& r : rows)
        {
            std::string row = r;
            if (row.rfind("Coins | ", 0) == 0)
            {
                std::string digits;
                for (char c : row.substr(8))
                {
                    if (c != ',')
                    {
                        digits += c;
                    }
                }
                return std::stoll(digits);
            }
        }
        return 0ll;
    };
    auto a = Play(run, PAST_THE_GUIDE "advance 2\nset RoleExp 19\nadvance 0.1\nset RoleExp 30\n"
                                      "advance 0.1\ninspect view:LevelUpView\nset RoleExp 400\nadvance 0.1\n"
                                      "inspect view:LevelUpView\nstate\n");
    const auto& first = a[6]["fields"];
    const auto& second = a[9]["fields"];
    int level = a[10]["player"]["RoleLevel"];
    // Levels whose coins stay under a million, so the rows show them digit for digit.
    ASSERT_GT(level, 2) << "the second raise reaches a higher level";
    EXPECT_EQ(first["levelNumText"]["text"], "2");
    EXPECT_EQ(second["levelNumText"]["text"], std::to_string(level)) << "the window stayed on the old level";
    long long paid = coins(first["rewardView"]["rows"]) + coins(second["rewardView"]["rows"]);
    EXPECT_GT(coins(second["rewardView"]["rows"]), 0) << second.dump();
    a = Play(run, "advance 1\nclick view:LevelUpView/closeButton\nadvance 1\nstate\n");
    EXPECT_EQ(a[3]["player"]["RoleGold"], std::to_string(paid)) << "each level's coins, granted once";
}

} // namespace
