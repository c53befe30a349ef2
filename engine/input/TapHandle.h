#pragma once
// A tap on this object or on a collider below it: the finger goes down and up over it without
// dragging. `multiTouch` lets it take taps while other fingers are down (the pointer source of
// this engine has one finger, so it only matters to a multi-touch backend).
#include "engine/core/Delegate.h"
#include "engine/input/Gesture.h"
#include "engine/scene/Component.h"

namespace engine {

class TapHandle : public Component
{
  public:
    const char* TypeName() const override { return "TapHandle"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    bool MultiTouch() const { return m_multiTouch; }
    void SetMultiTouch(bool on) { m_multiTouch = on; }

    Delegate<const Gesture&> onTap;

  private:
    bool m_multiTouch = false;
};

} // namespace engine
