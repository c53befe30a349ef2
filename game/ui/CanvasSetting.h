#pragma once
// Sets the UI scaler's width/height match from the screen's aspect: 1024:1366 gets 0.5.
#include "engine/scene/Component.h"

namespace Com::Orvane::Core {

class CanvasSetting : public engine::Component
{
  public:
    const char* TypeName() const override { return "CanvasSetting"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    static float MatchFor(float width, float height);
};

} // namespace Com::Orvane::Core
