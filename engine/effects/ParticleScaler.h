#pragma once
// Scales every particle system of an effect (its object and all below it) by one factor.
#include "engine/scene/Component.h"

namespace engine {

class ParticleScaler : public Component
{
  public:
    const char* TypeName() const override { return "ParticleScaler"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override { Apply(); }

    float Scale() const { return m_scale; }
    void SetScale(float scale);

  private:
    void Apply();
    float m_scale = 1.0f;
};

} // namespace engine
