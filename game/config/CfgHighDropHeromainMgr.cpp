// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgHighDropHeromainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgHighDropHeromainMgr& DBConfigManager::cfgHighDropHeromainMgr()
{
    return CreateConfig<CfgHighDropHeromainMgr>(EDBConfig_Item::HighDropHeromain);
}
