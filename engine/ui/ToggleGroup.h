#pragma once
// At most one toggle of the group is on; with allowSwitchOff the one that is on may be switched off.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include <nlohmann/json.hpp>

#include <vector>

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component
{
  public:
    const char* TypeName() const override { return "ToggleGroup"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/) override
    {
        allowSwitchOff = fields.value("allowSwitchOff", allowSwitchOff);
    }

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // A toggle went on: every other goes off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    size_t Count() const { return m_toggles.size(); }

  private:
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace engine::ui
