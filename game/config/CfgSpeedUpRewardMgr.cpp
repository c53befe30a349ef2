// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgSpeedUpRewardMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgSpeedUpRewardMgr& DBConfigManager::cfgSpeedUpRewardMgr()
{
    return CreateConfig<CfgSpeedUpRewardMgr>(EDBConfig_Item::SpeedUpReward);
}
