#pragma once
// A drift marker on the track: while a speed boost runs, passing vehicles turn their "Drift" part and
// show the wind and trail; every passing vehicle takes this marker's speed factor.
#include "engine/scene/Component.h"

namespace Com::Orvane::Scripts::Module::SpeedUp {
class SpeedEvent;
}

class DriftingPoint final : public engine::Component
{
  public:
    const char* TypeName() const override { return "DriftingPoint"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SpeedHandler(Com::Orvane::Scripts::Module::SpeedUp::SpeedEvent& e);

    bool isRotation = false;
    bool m_isDrift = false;
    float rotationTime = 5.0f;
    bool m_Pofeng = false;
    bool m_Tuowei = false;
    float m_TuoweiScale = 1.0f;
    float m_Speed = 1.0f;
    float rotation = -60.0f;
};
