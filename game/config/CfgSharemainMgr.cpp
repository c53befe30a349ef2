// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgSharemainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgSharemainMgr& DBConfigManager::cfgSharemainMgr()
{
    return CreateConfig<CfgSharemainMgr>(EDBConfig_Item::Sharemain);
}
