/*
 * Manager of the table of tables, keyed by uint32_t as its rows are.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgTextAsset.h"

class CfgTextAssetMgr : public CCfg1KeyMgrTemplate<CfgTextAssetMgr, uint32_t, CfgTextAsset>
{
  public:
    static constexpr const char* ClassName = "CfgTextAssetMgr";
};
