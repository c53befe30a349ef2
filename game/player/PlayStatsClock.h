#pragma once
// Counts time played into the statistics: the world's unscaled frame time, so a speed-up does not
// make the clock run faster, and a paused or closed game adds nothing.
#include "engine/scene/Component.h"

namespace Com::Orvane::Scripts::Module::Player {

class PlayStatsClock : public engine::Component
{
  public:
    const char* TypeName() const override { return "PlayStatsClock"; }
    void Update() override;
};

} // namespace Com::Orvane::Scripts::Module::Player
