#pragma once
// The economics of vehicle levels: the persistent price cache with its growth and discounts, the
// income per second of a level, the shop's buy mode, and the drop tables of the drop boxes.
#include <cstdint>
#include <string>
#include <vector>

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
    // The price shown and charged: the cached float with its fraction dropped (0: never cached).
    static int64_t GetHeroPrice(const std::string& heroName);
    static int64_t GetHeroPrice(int level);
    static float GetCachedPrice(const std::string& heroName);
    // After a coin purchase: the cached price of `name` times the bought vehicle's coefficient.
    static void upHeroPrice(double x, const std::string& name);
    // A level of discount equipment: every cached price above 0 times (1 - x).
    static void discount(double x);
    // How `level` is bought, judged from the row of the current highest unlocked level.
    static HeroBuyMode BuyMode(int level);
    // The quick-buy level: max(1, highest unlocked - 8).
    static int QuickBuyLevel();
    // profit_per_sec x 1000^unit, truncated.
    static int64_t IncomePerSecond(const CfgHeroAttributemain& row);
    static int64_t IncomePerSecond(int level);
    // The row of a level, or nullptr.
    static const CfgHeroAttributemain* Hero(int level);
};

} // namespace Com::Orvane::Scripts::Module::Shop

namespace Com::Orvane::Scripts::Module::Hero {

class HeroInfoModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Hero.HeroInfoModel";
    static HeroInfoModel& Instance();

    void UpdateDropHeroInfo();
    void UpdateHightDropHeroInfo();
    // A level drawn by weight: a in 1..100, the first entry whose running sum exceeds a; else the
    // first entry (0 for an empty list).
    static int PickByWeight(const std::vector<int>& levels, const std::vector<int>& weights, int a);
    int PickDrop();
    int PickHighDrop();

    std::vector<int> carList;
    std::vector<int> rate;
    std::vector<int> carHightList;
    std::vector<int> rateHight;
    int TotalTime = 30;
};

// A vehicle as the jump prompt shows it.
struct VehicleShowInfo
{
    std::string name;
    int level = 1;
    std::string imgSrc;
};

} // namespace Com::Orvane::Scripts::Module::Hero
