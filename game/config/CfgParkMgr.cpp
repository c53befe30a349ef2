// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgParkMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgParkMgr& DBConfigManager::cfgParkMgr()
{
    return CreateConfig<CfgParkMgr>(EDBConfig_Item::Park);
}
