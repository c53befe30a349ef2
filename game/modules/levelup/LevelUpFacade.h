#pragma once
// The level-up module's facade: it takes the player-level table and follows experience, raising the
// player level by the table's experience rule (UserLevelRule, shared with the economy simulation),
// and opens the level-up window on every level reached from 2 on.
#include "game/core/Facade.h"
#include "game/modules/levelup/LevelUpReward.h"

#include <cstdint>
#include <vector>

class CfgUserLevel;

namespace Com::Orvane::Scripts::Module::LevelUp {

class LevelUpFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.LevelUp.LevelUpFacade";
    static LevelUpFacade& Instance();
    LevelUpFacade() { Construct(); }
    void StartUp() override;

    void OnRoleExpInput(int64_t exp);
    void OnRoleLevelInput(int level);
    // The level reached with exp, searching from the row at position `level`.
    static int MatchLevel(int level, int64_t exp);

    // The diamond milestones of the progress bar around `level`: the last one of the group before
    // (none for the first group) and the three of the group being worked towards.
    struct DiamondLevels
    {
        const CfgUserLevel* start = nullptr;
        const CfgUserLevel* marks[3] = {nullptr, nullptr, nullptr};
    };
    static DiamondLevels GetDiamondLevels(int level);
    // Grants what reaching `level` pays and lists it with the capacities it adds over the level below.
    static std::vector<LevelUpReward> GrantLevelRewards(int level);
    // The row of a level, or nullptr.
    static const CfgUserLevel* Row(int level);

  private:
    bool m_started = false;
};

} // namespace Com::Orvane::Scripts::Module::LevelUp
