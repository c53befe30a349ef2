/*
 * Manager of the time price rows, keyed by int32_t through the shared template.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgTimePrice.h"

class CfgTimePriceMgr : public CCfg1KeyMgrTemplate<CfgTimePriceMgr, int32_t, CfgTimePrice>
{
  public:
    static constexpr const char* ClassName = "CfgTimePriceMgr";
};
