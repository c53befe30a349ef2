// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgUserLevelMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgUserLevelMgr& DBConfigManager::cfgUserLevelMgr()
{
    return CreateConfig<CfgUserLevelMgr>(EDBConfig_Item::UserLevel);
}
