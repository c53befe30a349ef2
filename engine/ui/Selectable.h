#pragma once
// Base of the interactive widgets: interactable state (also ruled by canvas groups) and the colour
// tint transition of its target graphic through normal, highlighted, pressed and disabled.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

#include <glm/glm.hpp>

namespace engine::ui {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
  public:
    enum class Transition
    {
        None,
        ColorTint
    };

    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override { ApplyTransition(); }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;

    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

  protected:
    void ApplyTransition();

  private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hover = false;
};

} // namespace engine::ui
