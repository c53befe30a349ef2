// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgTimePriceMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgTimePriceMgr& DBConfigManager::cfgTimePriceMgr()
{
    return CreateConfig<CfgTimePriceMgr>(EDBConfig_Item::TimePrice);
}
