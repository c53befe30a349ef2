/*
 * Instantiates the keyed manager template for CfgCoinUnits rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgCoinUnits.h"

class CfgCoinUnitsMgr : public CCfg1KeyMgrTemplate<CfgCoinUnitsMgr, int32_t, CfgCoinUnits>
{
  public:
    static constexpr const char* ClassName = "CfgCoinUnitsMgr";
};
