// The exchange rate and its bounds, and the recharge table's offer: how it is paid, its rewards and
// its period on the game clock.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/currency/CurrencyModel.h"
#include "game/modules/currency/RechargeModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVGridDataList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Com::Orvane::Scripts::Module;
using Com::Orvane::Core::Utils::AlphasInt;

namespace {

TEST(CurrencyRate, FollowsTheCurrencyLevelInWholeCoins)
{
    // ratio is the coins charged for one unit of currency: 10000 x (1 - level), rounded, and at
    // least 1. Level 0.2 gives 8000, and a negative level makes the unit dearer, with -0.5 giving
    // 15000. NaN counts as level 0, and 250 would give a negative rate but stops at 1.
    struct Case
    {
        float level;
        int64_t ratio;
    };
    // 0.06f and 0.3f sit just under their decimals in float: the rate still rounds to the coin.
    for (const Case& c :
         {Case{0.0f, 10000}, Case{0.2f, 8000}, Case{0.06f, 9400}, Case{0.3f, 7000}, Case{0.12f, 8800},
          Case{0.99995f, 1}, Case{1.0f, 1}, Case{250.0f, 1}, Case{-0.5f, 15000}, Case{std::nanf(""), 10000}})
    {
        EXPECT_EQ(Currency::CurrencyModel::RatioAt(c.level), c.ratio) << "level " << c.level;
    }
}

TEST(CurrencyRate, ATypedAmountIsAWholeNumberOfAtLeastOne)
{
    using Currency::CurrencyModel;
    EXPECT_EQ(CurrencyModel::ParseAmount("12"), 12);
    EXPECT_EQ(CurrencyModel::ParseAmount(" 7 "), 7);
    // The largest 64-bit value is still accepted; one more, the last entry of the list below, is
    // refused instead of wrapping round.
    EXPECT_EQ(CurrencyModel::ParseAmount("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // The whole text has to be a number: "3x" is not read as 3, nor "1.5" as 1.
    for (const char* bad : {"", "0", "-3", "1.5", "abc", "3x", "9223372036854775808"})
    {
        EXPECT_EQ(CurrencyModel::ParseAmount(bad), std::nullopt) << bad;
    }
}

class ExchangeTest : public ::testing::Test
{
  protected:
    // Looks the model up on each call instead of keeping a reference; the fixture's world is new
    // for every test.
    Player::PlayerInfoModel& player() { return Player::PlayerInfoModel::Instance(); }
    engine::World world;
};

TEST_F(ExchangeTest, PaysExactBigAmountsAndNeverOverfillsTheCurrency)
{
    using Currency::CurrencyModel;
    player().SetRoleCurrencyLevel(0.2f);
    player().SetRoleGold(AlphasInt("50000000000000000000123"));
    // At 8000 coins a unit, 5 x 10^22 coins buy 6.25 x 10^18 units and the odd 123 coins are left
    // over. The count still fits in 64 bits, so here the coins set the maximum.
    EXPECT_EQ(CurrencyModel::MaxChangeNum().Body(), "6250000000000000000");
    ASSERT_TRUE(CurrencyModel::Exchange(6250000000000000000));
    EXPECT_EQ(player().RoleGold(), "123");
    EXPECT_EQ(player().RoleCurrency(), 6250000000000000000);

    // Coins for far more units than 64 bits hold: the maximum is what the currency can still take.
    player().SetRoleCurrencyLevel(0.0f);
    // Emptied first, because the maximum also depends on the room left in the currency, and the
    // exchange above has filled part of it.
    player().SetRoleCurrency(0);
    player().SetRoleGold(AlphasInt("123456789012345678901234567890"));
    const int64_t most = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(CurrencyModel::MaxChangeNum(), AlphasInt(most));
    ASSERT_TRUE(CurrencyModel::Exchange(most));
    // The charge is 9223372036854775807 x 10000 coins, itself beyond 64 bits, and is subtracted
    // exactly.
    EXPECT_EQ(player().RoleGold(), "123456696778625310353476497890");
    EXPECT_EQ(player().RoleCurrency(), most);
    // There are coins enough for this unit, so the refusal comes from the full currency alone, and
    // the coins must stay as they were.
    EXPECT_FALSE(CurrencyModel::Exchange(1)) << "a full currency takes no more";
    EXPECT_EQ(player().RoleGold(), "123456696778625310353476497890");
}

TEST_F(ExchangeTest, NotEnoughCoinsChangesNothing)
{
    using Currency::CurrencyModel;
    player().SetRoleCurrencyLevel(0.2f);
    player().SetRoleGold(AlphasInt(9999));
    // Two units cost 16000. The request is refused as a whole and not cut down to the one unit
    // that 9999 coins would pay for.
    EXPECT_FALSE(CurrencyModel::Exchange(2));
    ASSERT_TRUE(CurrencyModel::Exchange(1));
    EXPECT_EQ(player().RoleGold(), "1999");
    EXPECT_FALSE(CurrencyModel::Exchange(1)) << "1999 coins buy less than one unit";
    EXPECT_EQ(player().RoleGold(), "1999");
    EXPECT_EQ(player().RoleCurrency(), 1);
}

class OfferTest : public ::testing::Test
{
  protected:
    // Fixes the start at 08:00, which the remaining times in the tests are counted from.
    void SetUp() override { At("2026-12-22 08:00:00"); }
    void At(const char* local) { world.GetClock().SetLocal(*engine::Clock::Parse(local)); }
    // Loads a recharge table of one fixed diamond row plus the given row, and returns the offer
    // read from it. The row needs all eleven columns, separated by tabs, and its own line end.
    const CfgRechargeConfig& Offer(const std::string& row)
    {
        world.GetResources().AddText(
            "NewConfigs/RechargeConfig",
            "id\tproduct_type\tshow_price\tprice\tdiamond\treward_prop1\thot\toff\ttime\t"
            "picture\tlevel_up_reward_units\r\n"
            "1\tdiamond\t1.99\t0.99\t60\t\t0\t0\t0\tdiamonds_01\t\r\n" +
                row);
        auto& model = Currency::RechargeModel::Instance();
        // Reads the table just added. The diamond row goes to m_DiamondList, and the row of
        // another type becomes m_PriceData.
        model.ReadRechargeData();
        EXPECT_EQ(model.m_DiamondList->Count(), 1);
        EXPECT_NE(model.m_PriceData, nullptr);
        return *model.m_PriceData;
    }
    Player::PlayerInfoModel& player() { return Player::PlayerInfoModel::Instance(); }
    engine::World world;
};

TEST_F(OfferTest, AFreeOfferIsTakenOncePerPeriodThroughTheRewardFunctions)
{
    // Each reward part is a type and an amount. 5,50 and 7,3 count; type 9 is unknown, the lone 5
    // has no amount and 6,0 grants nothing, so two rewards remain.
    const auto& offer = Offer("2\tfree\t2.99\t0\t0\t5,50|7,3|9,1|5|6,0\t1\t70\t24\tdiamonds_03\t\r\n");
    auto rewards = Currency::RechargeModel::Rewards(offer);
    ASSERT_EQ(rewards.size(), 2u) << "parts of unknown type or no amount are skipped";
    EXPECT_EQ(rewards[1].type, Reward::RewardType::Currency);
    // The time column is the hour at which the offer ends today: from 08:00 to 24:00 is 16 hours,
    // in ticks of 100 ns. LL is needed because the product exceeds 32 bits.
    EXPECT_EQ(Currency::RechargeModel::OfferRemaining(offer), 16LL * 3600 * 10'000'000);

    ASSERT_TRUE(Currency::RechargeModel::TakeOffer(offer));
    EXPECT_EQ(player().RoleDiamond(), 50);
    EXPECT_EQ(player().RoleCurrency(), 3);
    At("2026-12-22 23:59:00");
    EXPECT_FALSE(Currency::RechargeModel::TakeOffer(offer)) << "once a period";
    EXPECT_EQ(player().RoleDiamond(), 50);
    // Nothing resets the offer by hand; moving the clock past midnight is enough to make it
    // available again.
    At("2026-12-23 00:00:01");
    EXPECT_FALSE(Currency::RechargeModel::OfferTaken(offer)) << "the next day is a new period";
    EXPECT_TRUE(Currency::RechargeModel::TakeOffer(offer));
    EXPECT_EQ(player().RoleDiamond(), 100);
}

TEST_F(OfferTest, AnOfferWhoseHourHasPassedTodayStaysAtZero)
{
    // The offer ended at 06:00 and it is 08:00. The remainder stops at 0, neither going negative
    // nor running on to 06:00 tomorrow, and an offer with no time left cannot be taken.
    const auto& passed = Offer("2\tfree\t2.99\t0\t0\t5,50\t0\t70\t6\tdiamonds_03\t\r\n");
    EXPECT_EQ(Currency::RechargeModel::OfferRemaining(passed), 0);
    EXPECT_FALSE(Currency::RechargeModel::TakeOffer(passed));
    EXPECT_EQ(player().RoleDiamond(), 0);
}

TEST_F(OfferTest, AnOfferThatChargesMoneyGrantsNothingAndSaysWhy)
{
    // The price of 4.99 makes this a real-money offer. Refusing it must not mark it as taken
    // either, or the period would be used up without a reward.
    const auto& paid = Offer("2\tgift\t9.99\t4.99\t0\t5,500\t0\t50\t24\tdiamonds_03\t\r\n");
    EXPECT_EQ(Currency::RechargeModel::PayOf(paid), Currency::OfferPay::RealMoney);
    EXPECT_FALSE(Currency::RechargeModel::TakeOffer(paid));
    EXPECT_EQ(player().RoleDiamond(), 0);
    EXPECT_FALSE(Currency::RechargeModel::OfferTaken(paid));
}

} // namespace
