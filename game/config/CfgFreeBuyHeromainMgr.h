/*
 * Instantiates the keyed manager template for CfgFreeBuyHeromain rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgFreeBuyHeromain.h"

class CfgFreeBuyHeromainMgr : public CCfg1KeyMgrTemplate<CfgFreeBuyHeromainMgr, int32_t, CfgFreeBuyHeromain>
{
  public:
    static constexpr const char* ClassName = "CfgFreeBuyHeromainMgr";
};
