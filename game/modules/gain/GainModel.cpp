/*
 * Decides which buff rows are on offer, counts the parked vehicles that can pay for one and
 * carries out the purchase. Payable is the single test of a vehicle, and both the count and the
 * removal go through PayableVehicles, so they agree on which vehicles qualify. Levels and factors
 * live in PlayerInfoModel and the rows in the config table; nothing is kept here between calls.
 * Buy makes its checks before it changes anything.
 */
#include "game/modules/gain/GainModel.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/config/CfgGainBuffmain.h"
#include "game/config/CfgGainBuffmainMgr.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/gain/GainEvent.h"
#include "game/player/PlayerInfoModel.h"

#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::Gain {

using Player::PlayerInfoModel;

namespace {

// A vehicle still under its drop box is not yet the player's to hand over.
bool Boxed(ParkItem& slot)
{
    // A box already marked for destruction can still be found among the children, so it is left
    // out along with the open ones.
    for (auto* box : slot.GetGameObject().GetComponentsInChildren<CarBox>(true))
    {
        if (!box->GetGameObject().IsDestroyPending() && !box->IsOpen())
        {
            return true;
        }
    }
    return false;
}

// The parked vehicle of `level` in the slot, as its save entry and the apron both have it.
CarParkController* Payable(uint32_t id, ParkItem* slot, int level)
{
    // The save entry has to match in full: for level 7 only "7,0" passes, and an entry such as
    // "7,1" does not.
    if (PlayerInfoModel::Instance().GetRoleHeroinfo(static_cast<int>(id)) != std::to_string(level) + ",0")
    {
        return nullptr;
    }
    CarParkController* car = slot ? slot->Vehicle() : nullptr;
    // The order of the tests matters: the car and its heroData are checked before they are read,
    // and Boxed may dereference the slot because a car was found through it.
    if (!car || !car->heroData || car->heroData->id != level || car->carState != 0 || car->IsRecalling() ||
        Boxed(*slot))
    {
        return nullptr;
    }
    return car;
}

std::vector<CarParkController*> PayableVehicles(int level)
{
    std::vector<CarParkController*> out;
    // The slot map is ordered by id, so the lowest-numbered slots come first.
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (auto* car = Payable(id, slot.Get(), level))
        {
            out.push_back(car);
        }
    }
    return out;
}

} // namespace

GainModel& GainModel::Instance()
{
    return engine::World::Current().Get<GainModel>();
}

// An unknown kind gives -1, which InitData skips and Buy refuses.
int GainModel::OwnedLevel(int type)
{
    auto& player = PlayerInfoModel::Instance();
    switch (type)
    {
    case IncomeBuff:
        return player.RoleGainLevel();
    case SpeedBuff:
        return player.RoleSpeedLevel();
    case RateBuff:
        return player.RoleRateLevel();
    default:
        return -1;
    }
}

std::shared_ptr<Core::OVGridDataList> GainModel::InitData()
{
    auto list = std::make_shared<Core::OVGridDataList>();
    std::vector<Core::GridItem> rows;
    for (const auto& row : ::DBConfigManager::Instance().cfgGainBuffmainMgr().list)
    {
        // With level 2 owned only the level 3 row passes. At the top level no row matches, so that
        // kind drops out of the list.
        int owned = OwnedLevel(row->buff_type);
        if (owned >= 0 && row->buff_level == owned + 1)
        {
            rows.push_back(row);
        }
    }
    list->SetList(std::move(rows));
    return list;
}

float GainModel::PreBuffData(int type, int level)
{
    float value = 0.0f;
    for (const auto& row : ::DBConfigManager::Instance().cfgGainBuffmainMgr().list)
    {
        if (row->buff_type == type && row->buff_level == level)
        {
            value = row->buff_value;
        }
    }
    return value;
}

int GainModel::GainHeroNum(int level)
{
    return static_cast<int>(PayableVehicles(level).size());
}

void GainModel::DeleteHero(int level, int num)
{
    // The list is taken before the first removal, so parkDic is not walked while vehicles are
    // being destroyed. With num 3 and two payable vehicles, two go; a num of 0 or less removes
    // none.
    auto cars = PayableVehicles(level);
    for (int i = 0; i < num && i < static_cast<int>(cars.size()); ++i)
    {
        cars[static_cast<size_t>(i)]->CarDestroy();
    }
}

bool GainModel::Buy(const CfgGainBuffmain& row)
{
    // A second tap before the list rebuilds, or a row left over from before, buys nothing.
    int owned = OwnedLevel(row.buff_type);
    // With level 2 owned, a level 3 row that costs 4 needs at least four payable vehicles. A cost
    // of 0 passes with none parked, and a negative cost is refused.
    if (owned < 0 || row.buff_level != owned + 1 || row.buff_cost_num < 0 ||
        GainHeroNum(row.buff_cost_level) < row.buff_cost_num)
    {
        return false;
    }
    DeleteHero(row.buff_cost_level, row.buff_cost_num);
    auto& player = PlayerInfoModel::Instance();
    switch (row.buff_type)
    {
    case RateBuff:
        player.SetRoleCurrencyLevel(player.RoleCurrencyLevel() + row.buff_value);
        player.SetRoleRateLevel(row.buff_level);
        break;
    case SpeedBuff:
        player.SetRoleSpeedinfo(player.RoleSpeedinfo() + row.buff_value);
        player.SetRoleSpeedLevel(row.buff_level);
        break;
    case IncomeBuff:
        // The bonus is added to a factor of at least 1: from a stored 0, a row value of 0.5 gives
        // 1.5 and not 0.5.
        if (player.RoleGainInfo() < 1.0f)
        {
            player.SetRoleGainInfo(1.0f);
        }
        player.SetRoleGainInfo(player.RoleGainInfo() + row.buff_value);
        player.SetRoleGainLevel(row.buff_level);
        break;
    default:
        break;
    }
    // Dispatched after the setters, so that listeners read the new level and factor.
    Core::EventBus::GetDispatcher().DispatchEvent(GainEvent(GainEvent::UPDATE));
    return true;
}

} // namespace Com::Orvane::Scripts::Module::Gain
