#include "engine/ui/Button.h"
#include <nlohmann/json.hpp>

#include "engine/resources/ComponentRegistry.h"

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

LAPMERGE_REGISTER_COMPONENT(Button)

} // namespace engine::ui
