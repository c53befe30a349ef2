#pragma once
// Fits the camera of its object to screens taller than 1280 x 720 when the camera is created.
#include "engine/scene/Component.h"

class CameraUtils : public engine::Component
{
  public:
    const char* TypeName() const override { return "CameraUtils"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // The base height of a screen: 1280, or 720 / width x height (rounded, halves to even) when the
    // screen is taller than 1280 / 720.
    static int BaseHeight(int width, int height);
};
