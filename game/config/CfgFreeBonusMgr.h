/*
 * Instantiates the keyed manager template for CfgFreeBonus rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgFreeBonus.h"

class CfgFreeBonusMgr : public CCfg1KeyMgrTemplate<CfgFreeBonusMgr, int32_t, CfgFreeBonus>
{
  public:
    static constexpr const char* ClassName = "CfgFreeBonusMgr";
};
