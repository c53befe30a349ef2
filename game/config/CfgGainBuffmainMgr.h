/*
 * Instantiates the keyed manager template for CfgGainBuffmain rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgGainBuffmain.h"

class CfgGainBuffmainMgr : public CCfg1KeyMgrTemplate<CfgGainBuffmainMgr, int32_t, CfgGainBuffmain>
{
  public:
    static constexpr const char* ClassName = "CfgGainBuffmainMgr";
};
