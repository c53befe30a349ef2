#pragma once
// A toggle drawn as a switch: a pill-shaped track with a round knob that sits right and the track
// coloured while on, left and grey while off. It follows its toggle's state however that was set
// (a click, or a view showing the saved state without callbacks).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {
class Image;
class Toggle;
} // namespace engine::ui

namespace Com::Orvane::Core {

class OVSwitch : public engine::Component
{
  public:
    const char* TypeName() const override { return "OVSwitch"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Start() override;
    void Update() override;
    unsigned UpdatePhases() const override { return kUpdatePhase; }

    // The knob's local x for a state: its edge a margin inside the track's end.
    float KnobX(bool on) const;

    engine::Ref<engine::GameObject> knob;
    engine::Ref<engine::ui::Image> track;
    glm::vec4 onColor{0.22f, 0.72f, 0.35f, 1.0f};
    glm::vec4 offColor{0.45f, 0.48f, 0.55f, 1.0f};
    float margin = 4.0f;

  private:
    void Show(bool on);
    engine::ui::Toggle* m_toggle = nullptr;
    int m_shown = -1;
};

} // namespace Com::Orvane::Core
