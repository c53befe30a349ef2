#pragma once
// The frame-rate meter: shows the mean frame rate of each update interval in F_label, and clears
// M_label (the device memory readout, which this platform does not report) every 2 s.
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Com::Orvane::Core {

class FPSM : public engine::Component
{
  public:
    const char* TypeName() const override { return "FPSM"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Start() override;
    void Update() override;

    void CallAndroid();
    std::string GetMemory() const { return {}; }

    engine::Ref<engine::ui::Text> F_label;
    engine::Ref<engine::ui::Text> M_label;
    float _updateInterval = 1.0f;
    float _accum = 0.0f;
    int _frames = 0;
    float _timeLeft = 0.0f;
};

} // namespace Com::Orvane::Core
