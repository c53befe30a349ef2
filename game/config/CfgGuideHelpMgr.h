/*
 * Instantiates the keyed manager template for CfgGuideHelp rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgGuideHelp.h"

class CfgGuideHelpMgr : public CCfg1KeyMgrTemplate<CfgGuideHelpMgr, int32_t, CfgGuideHelp>
{
  public:
    static constexpr const char* ClassName = "CfgGuideHelpMgr";
};
