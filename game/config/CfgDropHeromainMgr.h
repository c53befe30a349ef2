/*
 * Instantiates the keyed manager template for CfgDropHeromain rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgDropHeromain.h"

class CfgDropHeromainMgr : public CCfg1KeyMgrTemplate<CfgDropHeromainMgr, int32_t, CfgDropHeromain>
{
  public:
    static constexpr const char* ClassName = "CfgDropHeromainMgr";
};
