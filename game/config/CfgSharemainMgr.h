/*
 * Binds the int32_t-keyed manager template to CfgSharemain rows and supplies the manager's class
 * name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgSharemain.h"

class CfgSharemainMgr : public CCfg1KeyMgrTemplate<CfgSharemainMgr, int32_t, CfgSharemain>
{
  public:
    static constexpr const char* ClassName = "CfgSharemainMgr";
};
