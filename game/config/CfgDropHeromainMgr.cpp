// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgDropHeromainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgDropHeromainMgr& DBConfigManager::cfgDropHeromainMgr()
{
    return CreateConfig<CfgDropHeromainMgr>(EDBConfig_Item::DropHeromain);
}
