/*
 * Instantiates the keyed manager template for CfgFreeUpgrade rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgFreeUpgrade.h"

class CfgFreeUpgradeMgr : public CCfg1KeyMgrTemplate<CfgFreeUpgradeMgr, int32_t, CfgFreeUpgrade>
{
  public:
    static constexpr const char* ClassName = "CfgFreeUpgradeMgr";
};
