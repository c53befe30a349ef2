/*
 * Prices a vehicle, checks the balance and only then takes payment. The button's check and the
 * real purchase share the same cost and refusal rules, so they agree as long as balance and price
 * stay unchanged between them. A refusal returns before any player state, statistic or cached
 * price is touched.
 */
#include "game/economy/Purchase.h"

#include "game/config/CfgHeroAttributemain.h"
#include "game/economy/Economy.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Economy {

using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;
using Shop::ShopInfoModel;

Currency CurrencyOf(unsigned moneyType)
{
    return moneyType == 0 ? Currency::Coins : moneyType == 1 ? Currency::Diamonds : Currency::Free;
}

AlphasInt Purchase::Cost(int level, Currency currency)
{
    const auto* row = ShopInfoModel::Hero(level);
    if (!row)
    {
        return AlphasInt();
    }
    switch (currency)
    {
    case Currency::Coins:
        return Economy::Price(row->hero_name);
    case Currency::Diamonds:
        // A negative table price counts as 0, so a purchase can never add diamonds; the deduction
        // in Buy clamps the same way, keeping `paid` equal to what is taken.
        return AlphasInt(std::max(row->hero_price_diamond, 0));
    case Currency::Free:
        break;
    }
    return AlphasInt();
}

namespace {
Refusal Check(const CfgHeroAttributemain* row, Currency currency, const AlphasInt& cost)
{
    auto& player = PlayerInfoModel::Instance();
    // The row is tested first because an unknown level costs 0, which a balance check alone would
    // accept. A balance equal to the cost is enough, and Free has no balance to check.
    if (!row)
    {
        return Refusal::UnknownLevel;
    }
    if (currency == Currency::Coins && player.RoleGoldAmount() < cost)
    {
        return Refusal::NotEnoughCoins;
    }
    if (currency == Currency::Diamonds && AlphasInt(player.RoleDiamond()) < cost)
    {
        return Refusal::NotEnoughDiamonds;
    }
    return Refusal::None;
}
} // namespace

bool Purchase::CanPay(int level, Currency currency)
{
    return Check(ShopInfoModel::Hero(level), currency, Cost(level, currency)) == Refusal::None;
}

PurchaseResult Purchase::Buy(int level, Currency currency)
{
    PurchaseResult r;
    const auto* row = ShopInfoModel::Hero(level);
    r.currency = currency;
    r.paid = Cost(level, currency);
    r.refused = Check(row, currency, r.paid);
    if (r.refused != Refusal::None)
    {
        // The cost was stored before the check, so it is reset here to keep a refusal from
        // reporting a payment.
        r.paid = AlphasInt();
        return r;
    }
    r.bought = row;
    // Free and diamond purchases count too, though only a coin purchase raises the cached price.
    Player::PlayStatsModel::Instance().CountPurchase();
    auto& player = PlayerInfoModel::Instance();
    if (currency == Currency::Diamonds)
    {
        // The diamond price is a table int: it fits.
        player.SetRoleDiamond(player.RoleDiamond() - std::max(row->hero_price_diamond, 0));
    }
    else if (currency == Currency::Coins)
    {
        player.AddRoleGold(-r.paid);
        // The next vehicle of this level costs more, whoever shows the price.
        ShopInfoModel::upHeroPrice(row->hero_price_coefficient, row->hero_name);
    }
    return r;
}

} // namespace Com::Orvane::Scripts::Module::Economy
