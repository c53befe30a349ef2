/*
 * Task table manager with int32_t keys; the template supplies the behaviour.
 */
#pragma once
#include "game/config/CCfg1KeyMgrTemplate.h"
#include "game/config/CfgTask.h"

class CfgTaskMgr : public CCfg1KeyMgrTemplate<CfgTaskMgr, int32_t, CfgTask>
{
  public:
    static constexpr const char* ClassName = "CfgTaskMgr";
};
