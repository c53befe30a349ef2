/*
 * Binds the int32_t-keyed manager template to CfgRankName rows and supplies the manager's class
 * name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgRankName.h"

class CfgRankNameMgr : public CCfg1KeyMgrTemplate<CfgRankNameMgr, int32_t, CfgRankName>
{
  public:
    static constexpr const char* ClassName = "CfgRankNameMgr";
};
