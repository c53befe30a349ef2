/*
 * Instantiates the keyed manager template for CfgEquipmentInfomain rows with int32_t keys, via
 * CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgEquipmentInfomain.h"

class CfgEquipmentInfomainMgr
    : public CCfg1KeyMgrTemplate<CfgEquipmentInfomainMgr, int32_t, CfgEquipmentInfomain>
{
  public:
    static constexpr const char* ClassName = "CfgEquipmentInfomainMgr";
};
