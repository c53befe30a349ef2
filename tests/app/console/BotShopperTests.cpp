// The bot's choice of what to buy, among the coin limit and the three levels under it: the twin of a
// parked single, else the cheapest per merged value.
#include "app/console/BotShopper.h"
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgEquipmentInfomain.h"
#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/currency/CurrencyModel.h"
#include "game/modules/shop/ShopModel.h"
#include "game/numbers/AlphasInt.h"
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

// An upgrade is bought once it pays back within 20 hours: a runway level (+5 %) when its price in
// coins is at most an hour of income, and not a coin more.
TEST(BotShopper, BuysARunwayLevelThatPaysBackWithinTwentyHours)
{
    lapmerge::RunOptions o;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.skipFirstGuide = true;
    o.seed = 4;
    lapmerge::GameRun run(o);
    consoletest::Play(run, "set IsFristGuideOver 1\nadvance 1\nset RoleUnlockHero 16\nadvance 3\n"
                           "click view:UnlockHeroView/closeButton\nadvance 0.1\n"
                           "click ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.5\n"
                           "set RoleCurrency 0\nset RoleGold 1000000000000\nadvance 0.1\n");
    double coins = 0.0;
    {
        engine::World::Scope scope(run.World());
        const auto* runway = ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().GetConfig(1);
        ASSERT_NE(runway, nullptr);
        int64_t units = Com::Orvane::Scripts::Module::Shop::ShopModel::EquipPrice(*runway);
        coins = std::stod(Com::Orvane::Scripts::Module::Currency::CurrencyModel::Cost(units).ToString());
        ::TrackIncome::Instance().gainReward = 1.0f;
    }
    struct Case
    {
        double hoursOfIncome; // the runway's price in hours of income
        bool buys;
    };
    for (const Case c : {Case{1.2, false}, Case{0.8, true}})
    {
        SCOPED_TRACE(c.hoursOfIncome);
        consoletest::Play(run, "set HeroProfit " + std::to_string(coins / (c.hoursOfIncome * 3600.0)) + "\n");
        engine::World::Scope scope(run.World());
        ::TrackIncome::Instance().gainReward = 1.0f;
        lapmerge::BotShopper shopper;
        EXPECT_EQ(shopper.MaybeUpgrade(0.0), c.buys);
    }
}

} // namespace
