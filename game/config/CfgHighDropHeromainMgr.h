/*
 * Binds the int32_t-keyed manager template to CfgHighDropHeromain rows and supplies the manager's
 * class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgHighDropHeromain.h"

class CfgHighDropHeromainMgr
    : public CCfg1KeyMgrTemplate<CfgHighDropHeromainMgr, int32_t, CfgHighDropHeromain>
{
  public:
    static constexpr const char* ClassName = "CfgHighDropHeromainMgr";
};
