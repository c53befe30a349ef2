/*
 * Binds the int32_t-keyed manager template to CfgOfflineReward rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgOfflineReward.h"

class CfgOfflineRewardMgr : public CCfg1KeyMgrTemplate<CfgOfflineRewardMgr, int32_t, CfgOfflineReward>
{
  public:
    static constexpr const char* ClassName = "CfgOfflineRewardMgr";
};
