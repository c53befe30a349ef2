#pragma once
// A prize paid for is owed until it is taken: a reward page's prize (and a wheel spin's, from the
// moment it is drawn) is kept in the save, cleared in the frame it is granted, and a run that ended
// before that (a quit with the page open, a crash mid-spin) grants it once the next run's main page
// is up.
#include "engine/scene/Component.h"
#include "game/modules/reward/RewardType.h"

class CarBaseEvent;

namespace Com::Orvane::Scripts::Module::Reward {

class OwedReward : public engine::Component
{
  public:
    static constexpr const char* OwedKey = "RewardOwed";

    const char* TypeName() const override { return "OwedReward"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Keeps the prize of type and num as owed (one at a time: a new prize page replaces it).
    static void Owe(RewardType type, int num);
    // The owed prize was granted.
    static void Taken();

  private:
    void OnLoaded(CarBaseEvent& e);
    bool m_checked = false;
    bool m_loaded = false;
};

} // namespace Com::Orvane::Scripts::Module::Reward
