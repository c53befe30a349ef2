/*
 * Serves coin unit suffixes straight from the table, looked up again on each call.
 */
#include "game/config/CoinUnitsProvider.h"

#include "engine/core/World.h"
#include "game/config/CfgCoinUnitsMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/numbers/CoinUnitSource.h"

void UseCoinUnitTable(engine::World& world)
{
    // The source lives in this world, so the world outlives the provider.
    world.Get<Com::Orvane::Core::Utils::CoinUnitSource>().SetProvider(
        [&world](int64_t index) -> const std::string* {
            // Instance() answers from the current world, so the captured one is made current
            // first.
            engine::World::Scope scope(world);
            const auto& list = DBConfigManager::Instance().cfgCoinUnitsMgr().list;
            if (index < 0 || static_cast<size_t>(index) >= list.size())
            {
                return nullptr;
            }
            // Points into the record itself, so it is valid only while that lives.
            return &list[static_cast<size_t>(index)]->metering;
        });
}
