// The catalogue's accessor of this table: each table's manager is made (and its templates compiled)
// in a file of its own.
#include "game/config/CfgShopBuyHeromainMgr.h"

#include "game/config/DBConfigManager.h"
#include "game/config/TabRecordJson.h"

CfgShopBuyHeromainMgr& DBConfigManager::cfgShopBuyHeromainMgr()
{
    return CreateConfig<CfgShopBuyHeromainMgr>(EDBConfig_Item::ShopBuyHeromain);
}
