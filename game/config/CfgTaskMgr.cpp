// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgTaskMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgTaskMgr& DBConfigManager::cfgTaskMgr()
{
    return CreateConfig<CfgTaskMgr>(EDBConfig_Item::Task);
}
