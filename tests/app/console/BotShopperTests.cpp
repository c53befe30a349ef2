// The bot's choice of what to buy, among the coin limit and the three levels under it: the twin of a
// parked single, else the cheapest per merged value.
#include "app/console/BotShopper.h"
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

namespace {

TEST(BotShopper, BuysATwinForAParkedSingleElseTheCheapestPerValueUnderTheCoinLimit)
{
    lapmerge::RunOptions o;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.skipFirstGuide = true;
    o.seed = 4;
    lapmerge::GameRun run(o);
    // Unlocked level 8: coins buy levels 1 to 5, at 100 x 2.12^(n-1) before any purchase.
    consoletest::Play(run,
                      PAST_THE_GUIDE "advance 1\nset RoleUnlockHero 8\nset RoleGold 5000\nadvance 0.1\n");
    engine::World::Scope scope(run.World());
    using lapmerge::BotShopper;
    EXPECT_EQ(BotShopper::BetterBuy({}), 2) << "levels 2 to 5 only; each costs 2.12 times the one below";
    EXPECT_EQ(BotShopper::BetterBuy({{2, {3}}, {4, {5}}}), 4) << "the highest single is paired";
    EXPECT_EQ(BotShopper::BetterBuy({{1, {3}}}), 2) << "level 1 is below the window";
    consoletest::Play(run, "set RoleGold 1500\n");
    EXPECT_EQ(BotShopper::BetterBuy({{5, {3}}}), 2) << "level 5's 2,020 coins are more than the bot has";
    consoletest::Play(run, "set RoleGold 50\n");
    EXPECT_EQ(BotShopper::BetterBuy({{1, {3}}}), 0) << "nothing affordable";
}

} // namespace
