#pragma once
// The level-up module's facade: it takes the player-level table and follows experience, raising the
// player level when the experience reaches the next rows' thresholds.
#include "game/core/Facade.h"

#include <cstdint>

namespace Com::Orvane::Scripts::Module::LevelUp {

class LevelUpFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.LevelUp.LevelUpFacade";
    static LevelUpFacade& Instance();
    LevelUpFacade() { Construct(); }
    void StartUp() override;

    void OnRoleExpInput(int64_t exp);
    // The level reached with exp, searching from the row at position `level`.
    static int MetchLevel(int level, int64_t exp);

  private:
    bool m_started = false;
};

} // namespace Com::Orvane::Scripts::Module::LevelUp
