/*
 * Manager of the user level rows, keyed by int32_t through the shared template.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgUserLevel.h"

class CfgUserLevelMgr : public CCfg1KeyMgrTemplate<CfgUserLevelMgr, int32_t, CfgUserLevel>
{
  public:
    static constexpr const char* ClassName = "CfgUserLevelMgr";
};
