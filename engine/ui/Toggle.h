#pragma once
// An on/off selectable with a check mark graphic, optionally one of a toggle group.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler
{
  public:
    const char* TypeName() const override { return "Toggle"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void Start() override;
    void OnDestroy() override;

    bool IsOn() const { return m_isOn; }
    // Sets the state; listeners hear of a change unless sendCallback is false.
    void SetIsOn(bool on, bool sendCallback = true);
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    Ref<Graphic> graphic; // the check mark
    Delegate<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

  private:
    void ShowGraphic();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

} // namespace engine::ui
