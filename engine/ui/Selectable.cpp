/*
 * Keeps three flags, m_interactable, m_pressed and m_hover, and turns them into one tint on the
 * target graphic. Each pointer handler updates its flag and then calls ApplyTransition, which
 * recomputes the colour from scratch, so the order of events does not matter to the result. No
 * per-frame update is requested; the tint changes when one of these calls or OnEnable runs.
 */
#include "engine/ui/Selectable.h"
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"

namespace engine::ui {

void Selectable::Awake()
{
    // A target named in the template wins; the node's own graphic is only the fallback.
    if (!targetGraphic)
    {
        targetGraphic = GetGameObject().GetComponent<Graphic>();
    }
}

void Selectable::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    m_interactable = fields.value("interactable", m_interactable);
    // Only the exact string None switches the tint off; other strings keep the current transition.
    if (fields.value("transition", std::string()) == "None")
    {
        transition = Transition::None;
    }
    normalColor = JsonColor(fields, "normalColor", normalColor);
    highlightedColor = JsonColor(fields, "highlightedColor", highlightedColor);
    pressedColor = JsonColor(fields, "pressedColor", pressedColor);
    disabledColor = JsonColor(fields, "disabledColor", disabledColor);
    if (auto it = fields.find("targetGraphic"); it != fields.end() && it->is_string())
    {
        if (GameObject* node = context.Find(it->get<std::string>()))
        {
            targetGraphic = node->GetComponent<Graphic>();
        }
    }
}

void Selectable::SetInteractable(bool value)
{
    m_interactable = value;
    if (!value)
    {
        // Drops the press so that enabling the widget again does not show it as pressed.
        m_pressed = false;
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const
{
    return m_interactable && CanvasGroup::IsInteractable(&GetGameObject());
}

void Selectable::ApplyTransition()
{
    Graphic* g = targetGraphic.Get();
    if (!g)
    {
        return;
    }
    if (transition == Transition::None)
    {
        g->tint = glm::vec4(1.0f);
        return;
    }
    // The first match wins: disabled hides pressed, and pressed hides highlighted.
    g->tint = !IsInteractable() ? disabledColor
              : m_pressed       ? pressedColor
              : m_hover         ? highlightedColor
                                : normalColor;
}

void Selectable::OnPointerDown(PointerEventData& /*e*/)
{
    if (IsInteractable())
    {
        m_pressed = true;
        ApplyTransition();
    }
}

void Selectable::OnPointerUp(PointerEventData& /*e*/)
{
    // Release is accepted even when not interactable, or a widget disabled through its canvas
    // group during a press would stay pressed.
    m_pressed = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*e*/)
{
    m_hover = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*e*/)
{
    m_hover = false;
    ApplyTransition();
}

} // namespace engine::ui
