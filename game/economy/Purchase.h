#pragma once
// Buying a vehicle: one place checks that the player can pay, takes the price and says what was
// bought or why not. The price comes from the economy (the cached coin price, the table's diamond
// price), never from the request, so a request cannot name its own price.
#include "game/numbers/AlphasInt.h"

class CfgHeroAttributemain;

namespace Com::Orvane::Scripts::Module::Economy {

// How a purchase is paid: as the shop and the buy button say (0 coins, 1 diamonds, anything else
// nothing, for the day's free vehicle and the tutorial's box).
enum class Currency
{
    Coins,
    Diamonds,
    Free
};
Currency CurrencyOf(unsigned moneyType);

enum class Refusal
{
    None,
    UnknownLevel,
    NotEnoughCoins,
    NotEnoughDiamonds
};

struct PurchaseResult
{
    // The row bought; nullptr when refused.
    const CfgHeroAttributemain* bought = nullptr;
    Currency currency = Currency::Free;
    Core::Utils::AlphasInt paid;
    Refusal refused = Refusal::None;
    explicit operator bool() const { return refused == Refusal::None; }
};

class Purchase
{
  public:
    // What a vehicle of `level` costs in `currency` now.
    static Core::Utils::AlphasInt Cost(int level, Currency currency);
    // Whether the player could pay for it now (for buttons that only show).
    static bool CanPay(int level, Currency currency);
    // Checks, pays, counts the purchase and, for coins, raises the level's cached price by its
    // coefficient; nothing is taken when refused.
    static PurchaseResult Buy(int level, Currency currency);
};

} // namespace Com::Orvane::Scripts::Module::Economy
