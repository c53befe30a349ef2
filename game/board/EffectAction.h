#pragma once
// A component that shows an effect under its object after a delay and removes it after a while.
#include "engine/scene/Component.h"

#include <limits>
#include <string>

class EffectAction : public engine::Component
{
  public:
    enum class wrapMode
    {
        Once = 0,
        Loop = 1
    };

    const char* TypeName() const override { return "EffectAction"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void Start() override;

    void DoEffect(const std::string& effectName);

    std::string m_EffectName;
    float m_DelayTime = 0.0f;
    // Never, by default.
    float m_DeleteTime = std::numeric_limits<float>::max();
    bool m_AutoPlay = false;
    engine::Ref<engine::GameObject> go;

  private:
    engine::Routine Run();
};
