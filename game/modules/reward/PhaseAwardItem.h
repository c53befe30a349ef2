#pragma once
// One phase reward on the speed-up screen's bar: the reward's picture and its amount.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiClone.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::Reward {

class PhaseAwardItem : public engine::Component, public engine::ui::ICloneable
{
  public:
    const char* TypeName() const override { return "PhaseAwardItem"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;

    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<Core::OVText> m_Num;
};

} // namespace Com::Orvane::Scripts::Module::Reward
