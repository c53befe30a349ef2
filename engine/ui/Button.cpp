/*
 * Sends pointer clicks and code clicks through one active and interactable check before invoking
 * onClick.
 */
#include "engine/ui/Button.h"
#include <nlohmann/json.hpp>

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& /*e*/)
{
    Click();
}

void Button::Click()
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        onClick.Invoke();
    }
}

} // namespace engine::ui
