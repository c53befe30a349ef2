// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgFreeUpgradeMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgFreeUpgradeMgr& DBConfigManager::cfgFreeUpgradeMgr()
{
    return CreateConfig<CfgFreeUpgradeMgr>(EDBConfig_Item::FreeUpgrade);
}
