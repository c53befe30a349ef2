#pragma once
// The finish trigger "CarScore": every track vehicle that enters it pays one lap into the gold.
#include "engine/scene/Component.h"

#include <cstdint>

class CfgHeroAttributemain;

class CarScoreCommon : public engine::Component
{
  public:
    const char* TypeName() const override { return "CarScoreCommon"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // One lap of a level at the income multiplier `gain`.
    static int64_t LapPay(const CfgHeroAttributemain& row, float gain);
    // The level an entering object's name stands for (0: none).
    static int LevelOf(const std::string& name);

    engine::Ref<engine::GameObject> effect;
};
