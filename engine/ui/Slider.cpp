/*
 * Turns template fields, direct calls and pointer positions into one stored value, and lays out
 * the fill and handle from it. Each of these routes ends in SetValue, which limits the value,
 * stores it, refreshes the visuals and then tells listeners. Layout is written only through
 * anchors, so the parts follow the slider's size without being recomputed.
 */
#include "engine/ui/Slider.h"
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Selectable::Deserialize(fields, context);
    minValue = fields.value("minValue", minValue);
    maxValue = fields.value("maxValue", maxValue);
    wholeNumbers = fields.value("wholeNumbers", wholeNumbers);
    if (auto it = fields.find("fillRect"); it != fields.end() && it->is_string())
    {
        if (GameObject* node = context.Find(it->get<std::string>()))
        {
            fillRect = RectTransform::Of(node);
        }
    }
    if (GameObject* node = context.FindField(fields, "handleRect"))
    {
        handleRect = RectTransform::Of(node);
    }
    // Comes last because the clamp and rounding need the range and wholeNumbers read above;
    // loading notifies no listener.
    SetValue(fields.value("value", m_value), false);
}

void Slider::Awake()
{
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero, so it counts as 0.
    return maxValue == minValue ? 0.0f : (m_value - minValue) / (maxValue - minValue);
}

void Slider::SetValue(float v, bool sendCallback)
{
    // The range may run backwards, but std::clamp needs ordered bounds.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    // NaN and both infinities become the lower bound.
    v = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
    if (wholeNumbers)
    {
        v = std::round(v);
    }
    bool changed = v != m_value;
    m_value = v;
    // Runs even for an unchanged value, since the range or rectangles may have changed.
    UpdateVisuals();
    if (changed && sendCallback)
    {
        onValueChanged.Invoke(v);
    }
}

void Slider::UpdateVisuals()
{
    if (RectTransform* fill = fillRect.Get())
    {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {NormalizedValue(), 1.0f};
        fill->sizeDelta = glm::vec2(0.0f);
        fill->anchoredPosition = glm::vec2(0.0f);
    }
    if (RectTransform* handle = handleRect.Get())
    {
        // Equal anchors span nothing, so sizeDelta alone sets the handle's size.
        handle->anchorMin = {NormalizedValue(), 0.5f};
        handle->anchorMax = {NormalizedValue(), 0.5f};
        handle->anchoredPosition = glm::vec2(0.0f);
    }
}

void Slider::SetFromPointer(glm::vec2 screen)
{
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!rt || !canvas)
    {
        return;
    }
    Rect r = rt->WorldRect();
    if (r.Size().x <= 0)
    {
        return;
    }
    // Both are in canvas units: x 250 on a rectangle from 100 to 300 gives 0.75, or 7.5 in a range
    // of 0 to 10.
    float t = std::clamp((canvas->ScreenToCanvas(screen).x - r.min.x) / r.Size().x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (IsInteractable())
    {
        SetFromPointer(e.position);
    }
}

void Slider::OnDrag(PointerEventData& e)
{
    if (IsInteractable())
    {
        SetFromPointer(e.position);
    }
}

} // namespace engine::ui
