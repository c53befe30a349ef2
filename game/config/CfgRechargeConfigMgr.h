/*
 * Binds the int32_t-keyed manager template to CfgRechargeConfig rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgRechargeConfig.h"

class CfgRechargeConfigMgr : public CCfg1KeyMgrTemplate<CfgRechargeConfigMgr, int32_t, CfgRechargeConfig>
{
  public:
    static constexpr const char* ClassName = "CfgRechargeConfigMgr";
};
