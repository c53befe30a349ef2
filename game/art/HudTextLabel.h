#pragma once
// Draws the track counter label ("3/5"): the board places its object at a point of the screen in
// pixels (y up) and writes its text; this shows that text there, on a dark tag, as a UI text of
// the canvas the label lives in. It takes no touches.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

class HudTextLabel : public engine::Component
{
  public:
    static constexpr const char* BillboardPath = "Main Sence/luntai/guanggaopai (1)";
    // How far from the billboard, in world units along the lap's straights, the label stands.
    static constexpr float InfieldOffset = 90.0f;
    const char* TypeName() const override { return "HudTextLabel"; }
    void Awake() override;
    void LateUpdate() override;
    unsigned UpdatePhases() const override { return kLateUpdatePhase; }

  private:
    std::string m_shown;
    engine::Ref<engine::GameObject> m_billboard;
};
