// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgRankNameMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgRankNameMgr& DBConfigManager::cfgRankNameMgr()
{
    return CreateConfig<CfgRankNameMgr>(EDBConfig_Item::RankName);
}
