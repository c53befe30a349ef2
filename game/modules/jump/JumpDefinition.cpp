#include "game/modules/jump/JumpDefinition.h"

#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"

namespace Com::Orvane::Scripts::Module::Jump {

JumpDefinition& JumpDefinition::Instance()
{
    return engine::World::Current().Get<JumpDefinition>();
}

const CfgHeroAttributemain* JumpDefinition::TriggerUpgrade(int level)
{
    return ::DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
}

} // namespace Com::Orvane::Scripts::Module::Jump
