// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgCoinUnitsMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgCoinUnitsMgr& DBConfigManager::cfgCoinUnitsMgr()
{
    return CreateConfig<CfgCoinUnitsMgr>(EDBConfig_Item::CoinUnits);
}
