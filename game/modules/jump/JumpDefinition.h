#pragma once
// The upgrade prompt's side of a purchase: which row to deliver, and what to run when the player
// takes the offered upgrade or turns it down. Install() hands them to the board.
#include "game/modules/jump/VehicleShowInfo.h"

#include <functional>

class CfgHeroAttributemain;

namespace Com::Orvane::Scripts::Module::Jump {

class JumpDefinition
{
  public:
    static JumpDefinition& Instance();
    // Sets the board's upgrade hooks to this prompt.
    static void Install();
    // The row to deliver for a purchase of `level` (nullptr when the level has no row): the bought
    // row, or the upgrade's row when the prompt opened for it.
    static const CfgHeroAttributemain* TriggerUpgrade(int level);
    // Passes the two cards to the open prompt.
    void SetJumpUpdateView(const Hero::VehicleShowInfo& up, const Hero::VehicleShowInfo& down);

    std::function<void(const Hero::VehicleShowInfo&, const Hero::VehicleShowInfo&)> SetJumpViewFunc;
    // Delivers the upgraded vehicle.
    std::function<void()> ExecuteAcceptJumpFunc;
    // Delivers the bought vehicle: the purchase is paid whatever the player chooses.
    std::function<void()> ExecuteCloseJumpFunc;
};

} // namespace Com::Orvane::Scripts::Module::Jump
