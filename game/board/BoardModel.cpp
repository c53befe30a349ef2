/*
 * Holds the board's state per world and answers questions that combine it with the config tables
 * and the player model. The track limit is looked up by player level, the purchase row by vehicle
 * level.
 */
#include "game/board/BoardModel.h"

#include "engine/core/World.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/economy/Economy.h"
#include "game/player/PlayerInfoModel.h"

BoardModel& BoardModel::Instance()
{
    return engine::World::Current().Get<BoardModel>();
}

// A hook that is set decides alone: its result is returned as it is, with no fall-back to the
// table.
const CfgHeroAttributemain* BoardModel::UpgradeFor(int level) const
{
    if (upgradeFor)
    {
        return upgradeFor(level);
    }
    return ::DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
}

int BoardModel::OnLevelInfoRun(int level)
{
    const auto* row = ::DBConfigManager::Instance().cfgUserLevelMgr().GetConfig(level);
    return row ? row->max_plane_in_run : 0;
}

// With a limit of 4, a hero count of 3 gives true and 4 gives false; a level with no row gives
// false.
bool BoardModel::IsFullHero(int level)
{
    const auto* row = ::DBConfigManager::Instance().cfgUserLevelMgr().GetConfig(level);
    return row && Com::Orvane::Scripts::Module::Player::PlayerInfoModel::Instance().HeroCount() <
                      row->max_plane_in_run;
}

Com::Orvane::Core::Utils::AlphasInt BoardModel::ParkedIncomePerSecond()
{
    Com::Orvane::Core::Utils::AlphasInt sum;
    for (const auto& [id, slot] : Instance().parkDic)
    {
        // Slots stay listed in parkDic, so empty references, slots without a vehicle and vehicles
        // without data are passed over.
        if (!slot)
        {
            continue;
        }
        if (auto* car = slot->Vehicle())
        {
            if (car->heroData)
            {
                sum += Com::Orvane::Scripts::Module::Economy::Economy::UnitIncome(*car->heroData);
            }
        }
    }
    return sum;
}
