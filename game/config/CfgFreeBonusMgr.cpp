// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgFreeBonusMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgFreeBonusMgr& DBConfigManager::cfgFreeBonusMgr()
{
    return CreateConfig<CfgFreeBonusMgr>(EDBConfig_Item::FreeBonus);
}
