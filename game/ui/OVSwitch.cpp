/*
 * Redraws the switch only when its toggle's state differs from the one last drawn. Start finds the
 * toggle on the same node and forgets the drawn state, then Update compares the two every frame
 * and Show moves the knob and tints the track. Without a toggle nothing is redrawn.
 */
#include "game/ui/OVSwitch.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiJson.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

void OVSwitch::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    if (auto it = fields.find("knob"); it != fields.end() && it->is_string())
    {
        knob = context.Find(it->get<std::string>());
    }
    if (auto it = fields.find("track"); it != fields.end() && it->is_string())
    {
        if (auto* node = context.Find(it->get<std::string>()))
        {
            track = node->GetComponent<engine::ui::Image>();
        }
    }
    onColor = engine::ui::JsonColor(fields, "onColor", onColor);
    offColor = engine::ui::JsonColor(fields, "offColor", offColor);
    margin = fields.value("margin", margin);
}

float OVSwitch::KnobX(bool on) const
{
    // Half the free width less the margin, mirrored for off: a 100-wide track with a 40-wide knob
    // and margin 4 gives 26 when on, -26 when off. A missing rectangle gives 0.
    auto* self = engine::ui::RectTransform::Of(&GetGameObject());
    auto* k = knob.Get();
    auto* knobRect = k ? engine::ui::RectTransform::Of(k) : nullptr;
    if (!self || !knobRect)
    {
        return 0.0f;
    }
    float travel = (self->Size().x - knobRect->Size().x) / 2 - margin;
    return on ? travel : -travel;
}

void OVSwitch::Start()
{
    m_toggle = GetGameObject().GetComponent<engine::ui::Toggle>();
    // -1 equals neither 0 nor 1, so the Update below draws even an off toggle.
    m_shown = -1;
    Update();
}

void OVSwitch::Update()
{
    if (m_toggle && static_cast<int>(m_toggle->IsOn()) != m_shown)
    {
        Show(m_toggle->IsOn());
    }
}

void OVSwitch::Show(bool on)
{
    // Recorded even if the knob or track is missing, so Update doesn't retry each frame.
    m_shown = on;
    if (auto* k = knob.Get())
    {
        if (auto* rt = engine::ui::RectTransform::Of(k))
        {
            rt->anchoredPosition.x = KnobX(on);
        }
    }
    if (auto* t = track.Get())
    {
        t->color = on ? onColor : offColor;
    }
}

} // namespace Com::Orvane::Core
