/*
 * Prices and carries out the exchange of the player's gold into currency. The player's level sets
 * the ratio, from which come the cost and the largest amount allowed; Exchange checks a request
 * against the gold first and the remaining room second, and only then changes the player's
 * balances.
 */
#include "game/modules/currency/CurrencyModel.h"

#include "game/core/LanguageManager.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Com::Orvane::Scripts::Module::Currency {

using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;

int64_t CurrencyModel::RatioAt(float currencyLevel)
{
    // Worked in double and rounded: 1 - 0.06f in float is 0.93999..., which truncates to 9399.
    double ratio = (1.0 - static_cast<double>(currencyLevel)) * BaseRatio;
    // A NaN or infinite level falls back to the full price.
    if (!std::isfinite(ratio))
    {
        return BaseRatio;
    }
    // The inner clamp comes before llround so the value fits 64 bits. A level of 0.06 gives 9400;
    // a level of 1 gives 0, raised to 1.
    return std::clamp<int64_t>(std::llround(std::clamp(ratio, 1.0, 1e15)), 1,
                               std::numeric_limits<int64_t>::max());
}

int64_t CurrencyModel::Ratio()
{
    return RatioAt(PlayerInfoModel::Instance().RoleCurrencyLevel());
}

AlphasInt CurrencyModel::MaxChangeNum()
{
    auto& player = PlayerInfoModel::Instance();
    AlphasInt affordable = player.RoleGoldAmount() / AlphasInt(Ratio());
    // A negative balance counts as 0 here, otherwise the subtraction would overflow.
    AlphasInt room(std::numeric_limits<int64_t>::max() - std::max<int64_t>(player.RoleCurrency(), 0));
    AlphasInt max = std::min(affordable, room);
    return max < AlphasInt() ? AlphasInt() : max;
}

AlphasInt CurrencyModel::Cost(int64_t amount)
{
    return AlphasInt(amount) * AlphasInt(Ratio());
}

std::optional<int64_t> CurrencyModel::ParseAmount(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    {
        text.remove_suffix(1);
    }
    int64_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check refuses "12a"; a
    // leading plus sign is refused as well, and a number too large for 64 bits sets ec.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || value < 1)
    {
        return std::nullopt;
    }
    return value;
}

bool CurrencyModel::Exchange(int64_t amount)
{
    auto& player = PlayerInfoModel::Instance();
    AlphasInt affordable = player.RoleGoldAmount() / AlphasInt(Ratio());
    // An amount below 1 gets the same alert as a lack of coins.
    if (amount < 1 || affordable < AlphasInt(1) || affordable < AlphasInt(amount))
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_coins"));
        return false;
    }
    if (AlphasInt(amount) > MaxChangeNum())
    {
        // The coins would cover it, but the currency cannot hold that much more.
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_currency_full"));
        return false;
    }
    // The amount has passed the affordability check, so the cost can't exceed the gold held.
    player.SetRoleGold(player.RoleGoldAmount() - Cost(amount));
    Reward::RewardInfoFunc::AddCurrency(amount);
    return true;
}

} // namespace Com::Orvane::Scripts::Module::Currency
