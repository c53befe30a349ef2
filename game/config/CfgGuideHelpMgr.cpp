// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgGuideHelpMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgGuideHelpMgr& DBConfigManager::cfgGuideHelpMgr()
{
    return CreateConfig<CfgGuideHelpMgr>(EDBConfig_Item::GuideHelp);
}
