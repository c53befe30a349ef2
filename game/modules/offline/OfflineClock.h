#pragma once
// Keeps the recorded offline start current while the game plays, so that a run that ends without
// its save on leave (a crash, a kill) pays as offline only the time the game was truly closed.
// Until the run has asked whether earnings are due, and while their popup is open, the recorded
// start still stands for the time away and is left alone.
#include "engine/scene/Component.h"

namespace Com::Orvane::Scripts::Module::Offline {

class OfflineClock : public engine::Component
{
  public:
    // Seconds of play between two records: at most this much play is ever paid again.
    static constexpr double kInterval = 30.0;

    const char* TypeName() const override { return "OfflineClock"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

  private:
    void Record();
};

} // namespace Com::Orvane::Scripts::Module::Offline
