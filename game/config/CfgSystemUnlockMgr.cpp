// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgSystemUnlockMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgSystemUnlockMgr& DBConfigManager::cfgSystemUnlockMgr()
{
    return CreateConfig<CfgSystemUnlockMgr>(EDBConfig_Item::SystemUnlock);
}
