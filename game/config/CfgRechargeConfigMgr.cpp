// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgRechargeConfigMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgRechargeConfigMgr& DBConfigManager::cfgRechargeConfigMgr()
{
    return CreateConfig<CfgRechargeConfigMgr>(EDBConfig_Item::RechargeConfig);
}
