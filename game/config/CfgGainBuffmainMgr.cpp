// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgGainBuffmainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgGainBuffmainMgr& DBConfigManager::cfgGainBuffmainMgr()
{
    return CreateConfig<CfgGainBuffmainMgr>(EDBConfig_Item::GainBuff);
}
