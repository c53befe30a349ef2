#include "game/modules/jump/JumpDefinition.h"

#include "engine/core/World.h"
#include "game/modules/jump/JumpModel.h"

namespace Com::Orvane::Scripts::Module::Jump {

JumpDefinition& JumpDefinition::Instance()
{
    return engine::World::Current().Get<JumpDefinition>();
}

const CfgHeroAttributemain* JumpDefinition::TriggerUpgrade(int level)
{
    return JumpModel::Instance().Trigger(level);
}

void JumpDefinition::SetJumpUpdateView(const Hero::VehicleShowInfo& up, const Hero::VehicleShowInfo& down)
{
    if (SetJumpViewFunc)
    {
        SetJumpViewFunc(up, down);
    }
}

} // namespace Com::Orvane::Scripts::Module::Jump
