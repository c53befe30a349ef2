/*
 * Binds the int32_t-keyed manager template to CfgSpeedUpReward rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgSpeedUpReward.h"

class CfgSpeedUpRewardMgr : public CCfg1KeyMgrTemplate<CfgSpeedUpRewardMgr, int32_t, CfgSpeedUpReward>
{
  public:
    static constexpr const char* ClassName = "CfgSpeedUpRewardMgr";
};
