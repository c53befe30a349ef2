#pragma once
// The vehicle levels' saved prices: the persistent price cache with its growth and discounts, and
// the shop's buy mode (the amounts charged and earned are the economy's, game/economy).
//
// A cached price is kept as exact decimal text (at most six fraction digits) under the vehicle's
// name, and computed on in decimal: table values and coefficients count by their shortest decimal
// form, so a price of 7.85 million is 7850000, never 7849999. A price stored as a float by an
// earlier version still reads, by the float's own shortest decimal form.
#include <cstdint>
#include <string>

class CfgHeroAttributemain;

namespace Com::Orvane::Scripts::Module::Shop {

enum class HeroBuyMode
{
    Coins,
    Diamonds,
    Locked
};

class ShopInfoModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Shop.ShopInfoModel";
    static ShopInfoModel& Instance();

    // Fills the price cache from the vehicle table (once per install: while HeroPriceLength > 0 the
    // caller does not call it again).
    void CachePrice();
    // The level the buy button offers: eight levels below the best vehicle reached, never below 1.
    static int BuyLevel(int reached);
    // Puts the price of a vehicle back to its table's first price.
    static void ResetPrice(const CfgHeroAttributemain& row);
    // Whether a saved price text is one the shop could have made: a plain decimal above zero.
    static bool IsPriceText(const std::string& text);
    // The cached price with its fraction, exact ("0" when never cached); the price charged is the
    // economy's (Economy::Price, the fraction dropped).
    static std::string GetCachedPriceText(const std::string& heroName);
    // After a coin purchase: the cached price of `name` times the bought vehicle's coefficient.
    static void upHeroPrice(double x, const std::string& name);
    // A level of discount equipment: every cached price above 0 times (1 - x).
    static void discount(double x);
    // How `level` is bought, judged from the row of the current highest unlocked level.
    static HeroBuyMode BuyMode(int level);
    // The quick-buy level: max(1, highest unlocked - 8).
    static int QuickBuyLevel();
    // The row of a level, or nullptr.
    static const CfgHeroAttributemain* Hero(int level);

    // The day's free purchase: when it was last taken (game clock ticks; absent reads as now) and
    // whether one is waiting. Clearing the flag stamps the time, so the next day can restore it.
    int64_t ShopInfoLastFreeBuyTime();
    void SetShopInfoLastFreeBuyTime(int64_t ticks);
    bool ShopInfoAllowFreeBuy();
    void SetShopInfoAllowFreeBuy(bool v);
    // A vehicle level was unlocked since the shop was last opened.
    bool ShopInfoUnlockHero();
    void SetShopInfoUnlockHero(bool v);
    // One minute in ticks.
    const int64_t DeltaMinutes = 60LL * 10'000'000;
};

} // namespace Com::Orvane::Scripts::Module::Shop
