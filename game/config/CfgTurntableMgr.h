/*
 * Manager of the turntable rows, keyed by int32_t through the shared template.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgTurntable.h"

class CfgTurntableMgr : public CCfg1KeyMgrTemplate<CfgTurntableMgr, int32_t, CfgTurntable>
{
  public:
    static constexpr const char* ClassName = "CfgTurntableMgr";
};
