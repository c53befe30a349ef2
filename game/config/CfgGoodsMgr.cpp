// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgGoodsMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgGoodsMgr& DBConfigManager::cfgGoodsMgr()
{
    return CreateConfig<CfgGoodsMgr>(EDBConfig_Item::Goods);
}
