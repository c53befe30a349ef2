/*
 * Lists the offers of the time price table for the grid, works out what each is worth in coins and
 * carries out a purchase. An offer's length in seconds times the income per second, raised by its
 * bonus, gives the coins. The buyer passes in the amount it was shown, and Buy pays that number
 * without working it out again. No state is kept here; the diamonds are read from and written to
 * the player model.
 */
#include "game/modules/timeprop/TimePropModel.h"

#include "engine/core/World.h"
#include "game/board/BoardModel.h"
#include "game/config/CfgTimePrice.h"
#include "game/config/CfgTimePriceMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/LanguageManager.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <vector>

namespace Com::Orvane::Scripts::Module::TimeProp {

using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;

namespace {
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;
} // namespace

TimePropModel& TimePropModel::Instance()
{
    return engine::World::Current().Get<TimePropModel>();
}

std::shared_ptr<Core::OVGridDataList> TimePropModel::InitData()
{
    auto list = std::make_shared<Core::OVGridDataList>();
    std::vector<Core::GridItem> rows;
    for (const auto& row : ::DBConfigManager::Instance().cfgTimePriceMgr().list)
    {
        rows.push_back(row);
    }
    list->SetList(std::move(rows));
    return list;
}

int64_t TimePropModel::Seconds(const CfgTimePrice& row)
{
    // A row of 2 hours gives 2 x 3600 = 7200 seconds. A count of zero or below gives 0, so the
    // amount comes to nothing and Buy refuses it.
    int64_t unit = row.time_type == 1 ? kSecondsPerHour : kSecondsPerDay;
    return row.time_hour > 0 ? unit * row.time_hour : 0;
}

AlphasInt TimePropModel::Amount(const CfgTimePrice& row, const AlphasInt& incomePerSecond)
{
    if (incomePerSecond <= AlphasInt())
    {
        return AlphasInt();
    }
    // The badge's bonus is paid on top: coins x (1 + increase / 100), truncated to whole coins.
    AlphasInt base = incomePerSecond * AlphasInt(Seconds(row));
    int64_t increase = std::max<int64_t>(row.diamond_increase, 0);
    // Multiplying before dividing keeps the fraction to the end: a base of 55 with a bonus of 10
    // gives 55 x 110 / 100 = 60.
    return base * AlphasInt(100 + increase) / AlphasInt(100);
}

AlphasInt TimePropModel::Income()
{
    return BoardModel::ParkedIncomePerSecond();
}

bool TimePropModel::Buy(const CfgTimePrice& row, const AlphasInt& amount)
{
    auto& player = PlayerInfoModel::Instance();
    // A negative price would add diamonds in the subtraction below; a price of 0 passes.
    if (row.diamond_price < 0 || amount <= AlphasInt())
    {
        return false;
    }
    if (player.RoleDiamond() < row.diamond_price)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_diamonds_offline"));
        return false;
    }
    Reward::RewardInfoFunc::AddCoins(amount);
    player.SetRoleDiamond(player.RoleDiamond() - row.diamond_price);
    DropItem::DropItemDefinition::Drop(DropItem::DropItemType::Coins, ShowerPieces);
    return true;
}

} // namespace Com::Orvane::Scripts::Module::TimeProp
