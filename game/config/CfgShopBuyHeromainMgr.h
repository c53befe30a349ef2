/*
 * Binds the int32_t-keyed manager template to CfgShopBuyHeromain rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgShopBuyHeromain.h"

class CfgShopBuyHeromainMgr : public CCfg1KeyMgrTemplate<CfgShopBuyHeromainMgr, int32_t, CfgShopBuyHeromain>
{
  public:
    static constexpr const char* ClassName = "CfgShopBuyHeromainMgr";
};
