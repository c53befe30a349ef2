// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgTurntableMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgTurntableMgr& DBConfigManager::cfgTurntableMgr()
{
    return CreateConfig<CfgTurntableMgr>(EDBConfig_Item::Turntable);
}
