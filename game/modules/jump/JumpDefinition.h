#pragma once
// The upgrade prompt's side of a purchase: which row to deliver, and what to run when the player
// accepts the offered upgrade. Install() hands both to the board.
#include <functional>

class CfgHeroAttributemain;

namespace Com::Orvane::Scripts::Module::Jump {

class JumpDefinition
{
  public:
    static JumpDefinition& Instance();
    // Sets the board's upgrade hooks to this prompt.
    static void Install();
    // The row to deliver for a purchase of `level` (nullptr when the level has no row). No upgrade
    // is offered yet, so this is the bought row itself.
    static const CfgHeroAttributemain* TriggerUpgrade(int level);
    std::function<void()> ExecuteAcceptJumpFunc;
};

} // namespace Com::Orvane::Scripts::Module::Jump
