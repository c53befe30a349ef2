/*
 * Binds the int32_t-keyed manager template to CfgPark rows and supplies the manager's class name.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgPark.h"

class CfgParkMgr : public CCfg1KeyMgrTemplate<CfgParkMgr, int32_t, CfgPark>
{
  public:
    static constexpr const char* ClassName = "CfgParkMgr";
};
