// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgOfflineRewardMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgOfflineRewardMgr& DBConfigManager::cfgOfflineRewardMgr()
{
    return CreateConfig<CfgOfflineRewardMgr>(EDBConfig_Item::OfflineReward);
}
