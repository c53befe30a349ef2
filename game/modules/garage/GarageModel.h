#pragma once
// The garage: which karts the player has found (every level up to the best unlocked) and how many
// are new since the garage was last opened, which lights the red dot on its button.
#include "game/player/SavedValueCheck.h"

#include <nlohmann/json_fwd.hpp>

namespace Com::Orvane::Scripts::Module::Garage {

class GarageModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Garage.GarageModel";
    // The best kart level the player had found when the garage was last opened.
    static constexpr const char* SeenKey = "GarageSeenLevel";
    static constexpr const char* RedPointName = "GarageButton";

    static GarageModel& Instance();
    // Follows new karts with the button's red dot.
    static void Install();

    // The best kart level found so far, and how many karts there are.
    int Best() const;
    int Total() const;
    int Seen() const;
    // Karts found since the garage was last opened.
    int NewKarts() const;
    // Opening the garage shows every kart found: none is new any more.
    void MarkSeen();

    // What the console's `state` shows: {"best", "total", "seen", "new"}.
    static nlohmann::json State();
    // The saved level's domain: a level the kart table has, or 0 before the first opening.
    static Player::SavedValueDomain SeenDomain();

  private:
    void OnUnlockHero(int level);
    void ShowRedPoint();
};

} // namespace Com::Orvane::Scripts::Module::Garage
