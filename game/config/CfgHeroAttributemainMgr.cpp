// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgHeroAttributemainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgHeroAttributemainMgr& DBConfigManager::cfgHeroAttributemainMgr()
{
    return CreateConfig<CfgHeroAttributemainMgr>(EDBConfig_Item::HeroAttributemain);
}
