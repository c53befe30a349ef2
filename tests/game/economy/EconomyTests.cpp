/*
 * Checks how table numbers become whole coin amounts of any size, and how a purchase spends them.
 * The first tests call the conversion functions directly. The fixture then loads a two-level
 * vehicle table into a fresh world and caches its prices, so that Purchase works on the player's
 * balances, the current price and the purchase count together. Amounts are compared as digit
 * strings, since many exceed 64 bits.
 */
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryStore.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/economy/Economy.h"
#include "game/economy/Purchase.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Com::Orvane::Scripts::Module::Economy;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopInfoModel;

TEST(EconomyRules, DoublesBecomeExactWholeCoinsWithoutAClamp)
{
    struct Case
    {
        double value;
        const char* coins;
    };
    // Fractions are cut off, not rounded, and the negative, NaN and infinite inputs all become 0.
    // 2^63 is the first whole number a signed 64-bit integer cannot hold.
    for (const Case& c :
         {Case{0.0, "0"}, Case{0.99, "0"}, Case{-5.0, "0"}, Case{1.0, "1"}, Case{36.7, "36"},
          Case{std::numeric_limits<double>::quiet_NaN(), "0"},
          Case{std::numeric_limits<double>::infinity(), "0"},
          // 2^53 + 2, the largest doubles a cast still takes, and past 64 bits.
          Case{9007199254740994.0, "9007199254740994"}, Case{9.2e18, "9200000000000000000"},
          Case{std::ldexp(1.0, 63), "9223372036854775808"},
          Case{std::ldexp(1.0, 70), "1180591620717411303424"},
          Case{std::ldexp(3.0, 200), "4820814132776970826625886277023487807566608981348378505904128"}})
    {
        EXPECT_EQ(WholeCoins(c.value).Body(), c.coins) << c.value;
    }
    // A half rounds up here, where WholeCoins would cut 2.5 down to 2.
    EXPECT_EQ(RoundedCoins(2.5).Body(), "3");
    EXPECT_EQ(RoundedCoins(1e19).Body(), "10000000000000000000");
}

TEST(EconomyRules, TableAmountsOfALevel)
{
    // The cache fill counts a table float by its decimal text: 7.85 million, not 7849999.
    EXPECT_EQ(TablePrice(7.85f, 1).Body(), "7850000");
    // From unit 1 these prices scale by 10^(unit + 5), so 9.78 at unit 14 is 9.78 x 10^19.
    EXPECT_EQ(TablePrice(9.78f, 14).Body(), "97800000000000000000");
    // At unit 0 the factor is 1, and 1.5 coins are 1500000 millionths.
    EXPECT_EQ(TablePriceMillionths(1.5f, 0).Body(), "1500000") << "below unit 1 the fraction stays";
    // Income scales by 1000 per unit: 2.5 at unit 2 is 2.5 x 10^6.
    EXPECT_EQ(TableIncome(2.5f, 2).Body(), "2500000");
    // Income counts from the double rate, as it always has: past 64 bits the double's exact value.
    EXPECT_EQ(TableIncome(9.5f, 7).Body(), "9500000000000001048576");
    // 0.7f lies just below 0.7, so the product is 699.99... and the cut leaves 699.
    EXPECT_EQ(TableIncome(0.7f, 1).Body(), "699");
    // The sale scales by 10^unit: level 20 (1.59 at unit 3) sells for 795, beside a price of 159 million.
    EXPECT_EQ(TableSellPrice(1.59f, 3).Body(), "795");
    EXPECT_EQ(TablePrice(1.59f, 3).Body(), "159000000");
    // A lap at a multiplier of 5 and a runway 10 % better, past 64 bits.
    EXPECT_EQ(TableLapPay(3.0f, 12.0f, 0, 5.0f, 1.1).Body(), "198");
    EXPECT_EQ(TableLapPay(1.0f, 10.0f, 7, 1.0f, 1.0).Body(), "10000000000000000000000");
}

// A world with a small vehicle table, its prices cached.
struct PurchaseTest : ::testing::Test
{
    engine::World world;
    // Declared after world, so the world already exists when Instance() is called.
    PlayerInfoModel& player = PlayerInfoModel::Instance();
    PurchaseTest()
    {
        world.GetResources().AddText(
            "NewConfigs/HeroAttributemain",
            "id\thero_name\thero_pic\thero_circle_time\tprofit_per_sec\tprofit_per_sec_unit\tmerge_exp\t"
            "hero_price\thero_price_unit\thero_price_coefficient\tcan_buy_hero_level\tdiamond_buy_level\t"
            "hero_price_diamond\r\n"
            "1\tA\ta\t10\t1\t0\t1\t100\t0\t1.07\t1\t2\t15\r\n"
            "2\tB\tb\t10\t1\t0\t1\t9.78\t14\t1.13\t1\t2\t40\r\n");
        // Must come after AddText, as the cached prices are computed from the table rows.
        ShopInfoModel::Instance().CachePrice();
    }
};

TEST_F(PurchaseTest, ChecksPaysAndSaysWhyNot)
{
    player.SetRoleGold("150");
    player.SetRoleDiamond(20);
    struct Case
    {
        int level;
        Currency currency;
        Refusal refused;
        const char* gold;
        int64_t diamonds;
    };
    // The rows share one player and run in order, so each starts from the balances the previous
    // one left. The first coin purchase takes 150 to 50 and raises the price to 107, which is why
    // the same purchase is then refused. The diamond purchase takes 15 of 20.
    for (const Case& c : {Case{9, Currency::Coins, Refusal::UnknownLevel, "150", 20},
                          Case{2, Currency::Coins, Refusal::NotEnoughCoins, "150", 20},
                          Case{2, Currency::Diamonds, Refusal::NotEnoughDiamonds, "150", 20},
                          Case{1, Currency::Coins, Refusal::None, "50", 20},
                          Case{1, Currency::Coins, Refusal::NotEnoughCoins, "50", 20},
                          Case{1, Currency::Diamonds, Refusal::None, "50", 5},
                          Case{2, Currency::Free, Refusal::None, "50", 5}})
    {
        // Asked before Buy, which changes the balance and the price that the answer depends on.
        bool could = Purchase::CanPay(c.level, c.currency);
        PurchaseResult r = Purchase::Buy(c.level, c.currency);
        EXPECT_EQ(r.refused, c.refused) << c.level;
        EXPECT_EQ(could, c.refused == Refusal::None) << c.level;
        EXPECT_EQ(r.bought != nullptr, c.refused == Refusal::None) << c.level;
        EXPECT_EQ(player.RoleGold(), c.gold) << c.level;
        EXPECT_EQ(player.RoleDiamond(), c.diamonds) << c.level;
    }
    // 100 x 1.07. The diamond purchase of the same level and the refused attempts leave the price
    // alone.
    EXPECT_EQ(Economy::Price(1).Body(), "107") << "a coin purchase raises the price once";
    // One purchase each with coins, with diamonds and for free; refusals are not counted.
    EXPECT_EQ(Com::Orvane::Scripts::Module::Player::PlayStatsModel::Instance().VehiclesBought(), 3);
}

TEST_F(PurchaseTest, APricePast64BitsIsChargedExactly)
{
    // 9.78 x 10^19 coins, then 1.13 times that: no clamp at 9.2e18 and no double on the way.
    player.SetRoleGold("200000000000000000000");
    ASSERT_EQ(Economy::Price(2).Body(), "97800000000000000000");
    // The result converts to true when the purchase went through. The balance falls from 2 x 10^20
    // to 1.022 x 10^20, less than the next price of 1.10514 x 10^20, so the second attempt is
    // refused and takes nothing.
    ASSERT_TRUE(Purchase::Buy(2, Currency::Coins));
    EXPECT_EQ(player.RoleGold(), "102200000000000000000");
    EXPECT_EQ(Economy::Price(2).Body(), "110514000000000000000");
    PurchaseResult r = Purchase::Buy(2, Currency::Coins);
    EXPECT_EQ(r.refused, Refusal::NotEnoughCoins);
    EXPECT_EQ(player.RoleGold(), "102200000000000000000");
}

} // namespace
