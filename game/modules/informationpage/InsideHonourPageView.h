#pragma once
// The profile's honour page: the badge level as a row of badges; a badge not yet reached leads to
// the tasks that earn it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Com::Orvane::Core {
class OVButton;
class OVText;
class OVToggle;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::InformationPage {

class InsideHonourPageView : public engine::Component
{
  public:
    const char* TypeName() const override { return "InsideHonourPageView"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnDestroy() override;

    void Load();
    void Unload();

    engine::Ref<Core::OVText> honourNumberText;
    // Badge k stands for badge level k + 1.
    std::vector<engine::Ref<Core::OVToggle>> badges;
    std::vector<engine::Ref<Core::OVButton>> buttons;

  private:
    void OnAchievement(int level);
    void Rebuild(int level);
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
