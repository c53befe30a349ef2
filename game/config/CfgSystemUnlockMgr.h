/*
 * Binds the int32_t-keyed manager template to CfgSystemUnlock rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgSystemUnlock.h"

class CfgSystemUnlockMgr : public CCfg1KeyMgrTemplate<CfgSystemUnlockMgr, int32_t, CfgSystemUnlock>
{
  public:
    static constexpr const char* ClassName = "CfgSystemUnlockMgr";
};
