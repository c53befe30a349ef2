/*
 * Instantiates the keyed manager template for CfgGoods rows with int32_t keys, via CRTP.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgGoods.h"

class CfgGoodsMgr : public CCfg1KeyMgrTemplate<CfgGoodsMgr, int32_t, CfgGoods>
{
  public:
    static constexpr const char* ClassName = "CfgGoodsMgr";
};
