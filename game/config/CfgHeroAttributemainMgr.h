/*
 * Binds the int32_t-keyed manager template to CfgHeroAttributemain rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgHeroAttributemain.h"

class CfgHeroAttributemainMgr
    : public CCfg1KeyMgrTemplate<CfgHeroAttributemainMgr, int32_t, CfgHeroAttributemain>
{
  public:
    static constexpr const char* ClassName = "CfgHeroAttributemainMgr";
};
