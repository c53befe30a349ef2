#pragma once
// The scene's plate object: once created it asks the track counter to draw itself.
#include "engine/scene/Component.h"

class BattlePlate : public engine::Component
{
  public:
    const char* TypeName() const override { return "BattlePlate"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
