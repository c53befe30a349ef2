#pragma once
// The finish trigger "CarScore": every track vehicle that enters it pays one lap into the gold.
#include "engine/scene/Component.h"

class CarScoreCommon : public engine::Component
{
  public:
    const char* TypeName() const override { return "CarScoreCommon"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> effect;
};
