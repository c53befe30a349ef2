#pragma once
// The bot's use of the shop, the exchange and the jump prompt, through the screens as a player
// taps them: it buys from the shop when the shop's level is the better buy than the quick-buy
// button's, exchanges coins for currency and buys an equipment upgrade once its price pays back
// soon enough, takes the free upgrade a jump prompt offers, and closes a drone's gift window.
#include <map>
#include <vector>

#include <cstdint>

namespace lapmerge {

class BotShopper
{
  public:
    // Deals with an open shop, exchange window, jump prompt or gift window; true when it did something (or
    // waits on them).
    bool HandleWindows(double now);
    // The level the bot should buy for coins with `free` slots and these parked levels (count by
    // level), among the coin limit and the three levels under it: a parked single's level (the
    // highest), else the cheapest per merged value; 0 for none affordable.
    static int BetterBuy(const std::map<int, std::vector<uint32_t>>& parked);
    // Opens the shop to buy `level`; false when the shop cannot be reached.
    bool BuyInShop(int level, double now);
    // Starts an equipment upgrade when one is worth its price; true when it started.
    bool MaybeUpgrade(double now);

  private:
    enum class Plan
    {
        None,
        Vehicle,
        Exchange,
        Equipment
    };
    bool BuyVehicleCell();
    bool BuyEquipmentCell();
    bool Exchange();
    void Done();

    Plan m_plan = Plan::None;
    int m_level = 0;
    int m_equipId = 0;
    int64_t m_units = 0;
    int m_tries = 0;
    double m_nextEquipLook = 0.0;
};

} // namespace lapmerge
