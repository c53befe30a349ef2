/*
 * Connects the board's purchases to the upgrade prompt: the board asks TriggerUpgrade for a row,
 * and offerUpgrade stores the two callbacks for the player's answer. One offer is held at a time.
 */
#include "game/modules/jump/JumpDefinition.h"

#include "engine/core/World.h"
#include "game/board/BoardModel.h"
#include "game/modules/jump/JumpModel.h"

namespace Com::Orvane::Scripts::Module::Jump {

JumpDefinition& JumpDefinition::Instance()
{
    return engine::World::Current().Get<JumpDefinition>();
}

void JumpDefinition::Install()
{
    auto& board = BoardModel::Instance();
    board.upgradeFor = &JumpDefinition::TriggerUpgrade;
    board.offerUpgrade = [](std::function<void()> accept, std::function<void()> decline) {
        auto& self = Instance();
        // An offer still unanswered keeps its own paid vehicle.
        if (auto pending = std::move(self.ExecuteCloseJumpFunc))
        {
            // Both callbacks are cleared before the old decline runs, so the replaced offer cannot
            // be answered again and its vehicle is delivered once.
            self.ExecuteAcceptJumpFunc = nullptr;
            self.ExecuteCloseJumpFunc = nullptr;
            pending();
        }
        self.ExecuteAcceptJumpFunc = std::move(accept);
        self.ExecuteCloseJumpFunc = std::move(decline);
    };
}

const CfgHeroAttributemain* JumpDefinition::TriggerUpgrade(int level)
{
    return JumpModel::Instance().Trigger(level);
}

void JumpDefinition::SetJumpUpdateView(const Hero::VehicleShowInfo& up, const Hero::VehicleShowInfo& down)
{
    // Without a registered view function the cards are dropped, not kept for later.
    if (SetJumpViewFunc)
    {
        SetJumpViewFunc(up, down);
    }
}

} // namespace Com::Orvane::Scripts::Module::Jump
