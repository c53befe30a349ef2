// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgFreeBuyHeromainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgFreeBuyHeromainMgr& DBConfigManager::cfgFreeBuyHeromainMgr()
{
    return CreateConfig<CfgFreeBuyHeromainMgr>(EDBConfig_Item::FreeBuyHeromain);
}
