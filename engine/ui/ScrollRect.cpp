/*
 * Turns drags, wheel steps and leftover velocity into offsets of the content's anchoredPosition.
 * User input and inertia go through MoveContent, which locks axes and clamps to the viewport;
 * SetNormalizedPosition computes its own offset and clears the velocity. OnDrag builds up
 * m_velocity, and LateUpdate spends it once m_dragging is false. Both paths end in NotifyIfMoved,
 * which compares with the last reported state before it invokes listeners. Rectangles are measured
 * in world space, so offsets are divided by ContentScale before they are stored.
 */
#include "engine/ui/ScrollRect.h"
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void ScrollRect::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    horizontal = fields.value("horizontal", horizontal);
    vertical = fields.value("vertical", vertical);
    inertia = fields.value("inertia", inertia);
    decelerationRate = fields.value("decelerationRate", decelerationRate);
    scrollSensitivity = fields.value("scrollSensitivity", scrollSensitivity);
    // A name that is absent, not a string or not found in the template leaves the reference as it
    // was.
    for (auto [key, ref] : {std::pair{"content", &content}, std::pair{"viewport", &viewport}})
    {
        if (auto it = fields.find(key); it != fields.end() && it->is_string())
        {
            if (GameObject* node = context.Find(it->get<std::string>()))
            {
                *ref = RectTransform::Of(node);
            }
        }
    }
}

RectTransform* ScrollRect::Viewport() const
{
    return viewport ? viewport.Get() : GetGameObject().GetComponent<RectTransform>();
}

// Converts world offsets to the parent's units: with a parent scale of 2, a world offset of 20
// adds 10 to anchoredPosition. The y scale serves both axes, and the lower limit prevents division
// by zero.
float ScrollRect::ContentScale() const
{
    RectTransform* c = content.Get();
    GameObject* parent = c ? c->GetGameObject().Parent() : nullptr;
    auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return prt ? std::max(1e-6f, prt->WorldScale().y) : 1.0f;
}

glm::vec2 ScrollRect::NormalizedPosition() const
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
    {
        return {0.0f, 1.0f};
    }
    Rect cr = c->WorldRect();
    Rect vr = v->WorldRect();
    glm::vec2 out{0.0f, 1.0f};
    for (int axis = 0; axis < 2; ++axis)
    {
        // With a content height of 300 and a viewport height of 100 the range is 200; content
        // starting 50 below the viewport's bottom gives 50 / 200 = 0.25. Without a usable range
        // the axis reports its start edge.
        float range = cr.Size()[axis] - vr.Size()[axis];
        if (range > 1e-4f)
        {
            out[axis] = std::clamp((vr.min[axis] - cr.min[axis]) / range, 0.0f, 1.0f);
        }
        else
        {
            out[axis] = axis == 1 ? 1.0f : 0.0f;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p)
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
    {
        return;
    }
    Rect cr = c->WorldRect();
    Rect vr = v->WorldRect();
    glm::vec2 delta{0.0f};
    for (int axis = 0; axis < 2; ++axis)
    {
        float range = cr.Size()[axis] - vr.Size()[axis];
        if (range > 1e-4f)
        {
            // Inverse of NormalizedPosition: 0.25 of a range of 200 puts the content's lower edge
            // 50 below the viewport's. An axis without range keeps a zero delta. The horizontal
            // and vertical flags are not consulted here.
            float target = vr.min[axis] - std::clamp(p[axis], 0.0f, 1.0f) * range;
            delta[axis] = target - cr.min[axis];
        }
    }
    c->anchoredPosition += delta / ContentScale();
    m_velocity = glm::vec2(0.0f);
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float v)
{
    SetNormalizedPosition({NormalizedPosition().x, v});
}
void ScrollRect::SetHorizontalNormalizedPosition(float h)
{
    SetNormalizedPosition({h, NormalizedPosition().y});
}

glm::vec2 ScrollRect::MoveContent(glm::vec2 delta)
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
    {
        return glm::vec2(0.0f);
    }
    if (!horizontal)
    {
        delta.x = 0;
    }
    if (!vertical)
    {
        delta.y = 0;
    }
    Rect cr = c->WorldRect();
    Rect vr = v->WorldRect();
    for (int axis = 0; axis < 2; ++axis)
    {
        // The content may move only while it still covers the viewport on both sides.
        float lo = std::min(vr.max[axis] - cr.max[axis], vr.min[axis] - cr.min[axis]);
        // For a viewport of 0..100 and content of -50..250 the limits are -150 and 50, so either
        // move ends with two edges flush.
        float hi = std::max(vr.max[axis] - cr.max[axis], vr.min[axis] - cr.min[axis]);
        if (cr.Size()[axis] <= vr.Size()[axis])
        {
            // Content smaller than the view: stays at its start edge (top or left).
            lo = hi = axis == 1 ? vr.max[axis] - cr.max[axis] : vr.min[axis] - cr.min[axis];
        }
        delta[axis] = std::clamp(delta[axis], lo, hi);
    }
    c->anchoredPosition += delta / ContentScale();
    return delta;
}

void ScrollRect::NotifyIfMoved()
{
    RectTransform* c = content.Get();
    if (!c)
    {
        return;
    }
    // Comparing both values also catches a resize that changes only the normalized position, and a
    // move on an axis whose normalized position is fixed. m_lastNotified starts at -1, outside the
    // range, so the first call with content reports.
    glm::vec2 pos = NormalizedPosition();
    if (pos != m_lastNotified || c->anchoredPosition != m_lastContentPos)
    {
        // Stored before the call, so a listener that moves the content again is compared with the
        // new state.
        m_lastNotified = pos;
        m_lastContentPos = c->anchoredPosition;
        onValueChanged.Invoke(pos);
    }
}

void ScrollRect::OnPointerDown(PointerEventData& /*e*/)
{
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*e*/)
{
    m_dragging = true;
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    // Screen y grows downwards, canvas y upwards.
    glm::vec2 delta{e.delta.x / s, -e.delta.y / s};
    glm::vec2 applied = MoveContent(delta);
    float dt = GetGameObject().GetWorld().GetTime().unscaledDeltaTime;
    if (dt > 0)
    {
        // Averages the old velocity with this event's: from rest, 10 units in 0.02 s is 500 per
        // second and yields 250. Using the applied offset keeps a push against the edge from
        // building speed.
        m_velocity = glm::mix(m_velocity, applied / dt, 0.5f);
    }
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/)
{
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e)
{
    glm::vec2 d = e.scrollDelta;
    // A list that scrolls only sideways takes the vertical wheel when the device sends no
    // horizontal part.
    if (!vertical && horizontal && d.x == 0)
    {
        d.x = d.y;
    }
    // Wheel up shows what is above: the content moves down.
    MoveContent({d.x * scrollSensitivity, -d.y * scrollSensitivity});
    NotifyIfMoved();
}

void ScrollRect::LateUpdate()
{
    if (!m_dragging && inertia && glm::length(m_velocity) > 1.0f)
    {
        float dt = GetGameObject().GetWorld().GetTime().unscaledDeltaTime;
        // The power makes the decay independent of frame rate: at 0.135, a speed of 100 falls to
        // about 36.7 after half a second and 13.5 after a whole one.
        m_velocity *= std::pow(decelerationRate, dt);
        glm::vec2 applied = MoveContent(m_velocity * dt);
        for (int axis = 0; axis < 2; ++axis)
        {
            // Less than half the requested step applied means the clamp stopped this axis; the
            // other axis may glide on.
            if (std::abs(applied[axis]) < std::abs(m_velocity[axis] * dt) * 0.5f)
            {
                m_velocity[axis] = 0; // hit the bounds
            }
        }
    }
    else if (!m_dragging)
    {
        m_velocity = glm::vec2(0.0f);
    }
    NotifyIfMoved();
}

} // namespace engine::ui
