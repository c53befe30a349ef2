/*
 * Holds an on/off state, shows it through the alpha of a graphic and keeps its group informed. A
 * click passes the interactable and group checks and then calls SetIsOn, which stores the state,
 * notifies the group, updates the graphic and invokes the callback, in that order.
 */
#include "engine/ui/Toggle.h"
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Selectable::Deserialize(fields, context);
    // Set directly, without a callback, and before the group is read so that SetGroup can announce
    // a toggle that loads as on. Start shows the graphic later.
    m_isOn = fields.value("isOn", m_isOn);
    if (auto it = fields.find("graphic"); it != fields.end() && it->is_string())
    {
        if (GameObject* node = context.Find(it->get<std::string>()))
        {
            graphic = node->GetComponent<Graphic>();
        }
    }
    if (auto it = fields.find("group"); it != fields.end() && it->is_string())
    {
        if (GameObject* node = context.Find(it->get<std::string>()))
        {
            SetGroup(node->GetComponent<ToggleGroup>());
        }
    }
}

void Toggle::Start()
{
    ShowGraphic();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = m_group.Get())
    {
        g->UnregisterToggle(this);
    }
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leaves the old group first; passing null only leaves.
    if (ToggleGroup* old = m_group.Get())
    {
        old->UnregisterToggle(this);
    }
    m_group = group;
    if (group)
    {
        group->RegisterToggle(this);
        if (m_isOn)
        {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::SetIsOn(bool on, bool sendCallback)
{
    // An unchanged state ends here, which also stops repeated calls from group or listeners.
    if (m_isOn == on)
    {
        return;
    }
    m_isOn = on;
    if (on)
    {
        if (ToggleGroup* g = m_group.Get())
        {
            g->NotifyToggleOn(this);
        }
    }
    ShowGraphic();
    if (sendCallback)
    {
        onValueChanged.Invoke(on);
    }
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.Get())
    {
        // Changes only alpha, so the tint's colour survives.
        g->tint.a = m_isOn ? 1.0f : 0.0f;
    }
}

void Toggle::OnPointerClick(PointerEventData& /*e*/)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    ToggleGroup* g = m_group.Get();
    // Only clicks are held back by this rule; SetIsOn(false) from code still switches off.
    if (m_isOn && g && !g->allowSwitchOff)
    {
        return;
    }
    SetIsOn(!m_isOn);
}

} // namespace engine::ui
