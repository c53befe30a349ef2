// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgEquipmentInfomainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgEquipmentInfomainMgr& DBConfigManager::cfgEquipmentInfomainMgr()
{
    return CreateConfig<CfgEquipmentInfomainMgr>(EDBConfig_Item::EquipmentInfomain);
}
