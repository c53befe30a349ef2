#include "game/modules/jump/JumpDefinition.h"

#include "engine/core/World.h"
#include "game/board/BoardModel.h"
#include "game/config/DBConfigManager.h"

namespace Com::Orvane::Scripts::Module::Jump {

JumpDefinition& JumpDefinition::Instance()
{
    return engine::World::Current().Get<JumpDefinition>();
}

void JumpDefinition::Install()
{
    auto& board = BoardModel::Instance();
    board.upgradeFor = &JumpDefinition::TriggerUpgrade;
    board.offerUpgrade = [](std::function<void()> accept) {
        Instance().ExecuteAcceptJumpFunc = std::move(accept);
    };
}

const CfgHeroAttributemain* JumpDefinition::TriggerUpgrade(int level)
{
    return ::DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
}

} // namespace Com::Orvane::Scripts::Module::Jump
