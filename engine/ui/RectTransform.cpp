/*
 * Derives rectangles on demand from the anchors, pivot, position and size delta; nothing is
 * cached, so a field change shows in the next query. Size works in unscaled parent units, while
 * Compute climbs to the topmost rectangle and applies PlaceUnder at each level on the way back,
 * adding scale. The setters turn a wanted size or edge back into sizeDelta and anchoredPosition.
 */
#include "engine/ui/RectTransform.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"

namespace engine::ui {

void RectTransform::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    anchorMin = JsonVec2(fields, "anchorMin", anchorMin);
    anchorMax = JsonVec2(fields, "anchorMax", anchorMax);
    pivot = JsonVec2(fields, "pivot", pivot);
    anchoredPosition = JsonVec2(fields, "anchoredPosition", anchoredPosition);
    sizeDelta = JsonVec2(fields, "sizeDelta", sizeDelta);
    // Must follow the anchors, which the conversion uses. The offsets come later and so override
    // the edges that this sets.
    if (auto it = fields.find("size"); it != fields.end())
    {
        // A plain size: whatever the anchors do not already span.
        glm::vec2 size = JsonVec2(fields, "size", Size());
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }
    if (fields.contains("offsetMin"))
    {
        SetOffsetMin(JsonVec2(fields, "offsetMin", OffsetMin()));
    }
    if (fields.contains("offsetMax"))
    {
        SetOffsetMax(JsonVec2(fields, "offsetMax", OffsetMax()));
    }
    anchoredZ = fields.value("anchoredZ", anchoredZ);
}

RectTransform* RectTransform::Of(GameObject* node)
{
    if (!node)
    {
        return nullptr;
    }
    if (auto* rt = node->GetComponent<RectTransform>())
    {
        return rt;
    }
    return node->AddComponent<RectTransform>();
}

void RectTransform::CopyTo(Component& copy, const CloneMap& /*map*/) const
{
    auto& d = static_cast<RectTransform&>(copy);
    d.anchorMin = anchorMin;
    d.anchorMax = anchorMax;
    d.pivot = pivot;
    d.anchoredPosition = anchoredPosition;
    d.sizeDelta = sizeDelta;
    d.anchoredZ = anchoredZ;
}

// Moves the lower-left edges and keeps the upper-right ones. With size delta 100, a centred pivot
// and position 0, going from -50 to -30 gives size delta 80 and position 10, so OffsetMax stays
// 50.
void RectTransform::SetOffsetMin(glm::vec2 v)
{
    glm::vec2 offset = v - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v)
{
    glm::vec2 offset = v - OffsetMax();
    sizeDelta += offset;
    // The pivot's share of the growth moves the position, which holds OffsetMin still.
    anchoredPosition += offset * pivot;
}

RectTransform* RectTransform::ParentRect() const
{
    GameObject* parent = GetGameObject().Parent();
    // Only the direct parent counts: a parent without a rectangle ends the chain, and its children
    // see a parent size of zero.
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const
{
    if (RectTransform* p = ParentRect())
    {
        return p->Size();
    }
    return glm::vec2(0.0f);
}

glm::vec2 RectTransform::Size() const
{
    // A canvas root spans the whole canvas whatever its own fields say.
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && !ParentRect())
    {
        return canvas->CanvasSize();
    }
    return SizeUnder(ParentSize());
}

glm::vec2 RectTransform::SizeUnder(glm::vec2 parentSize) const
{
    // Anchors 0.25 and 0.75 under a parent of 400 span 200, so a delta of 20 gives 220. Equal
    // anchors span nothing and the delta is the whole size.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    glm::vec2 parent = ParentSize();
    // SizeUnder solved for the delta, which may be negative: 100 wanted over a span of 200 gives
    // -100.
    sizeDelta[axis] = size - parent[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Compute(Rect& rect, glm::vec2& scale, glm::vec2& ownSize) const
{
    RectTransform* parent = ParentRect();
    if (!parent)
    {
        ownSize = Size();
        // A canvas at the top counts as scale 1 whatever its local scale; the rectangle starts at
        // the canvas origin.
        scale =
            GetGameObject().GetComponent<Canvas>() ? glm::vec2(1.0f) : glm::vec2(GetTransform().LocalScale());
        rect.min = glm::vec2(0.0f);
        rect.max = ownSize * scale;
        return;
    }
    Rect parentRect;
    glm::vec2 parentScale;
    glm::vec2 parentSize;
    parent->Compute(parentRect, parentScale, parentSize);
    PlaceUnder(parentRect, parentScale, parentSize, rect, scale, ownSize);
}

void RectTransform::PlaceUnder(const Rect& parentRect, glm::vec2 parentScale, glm::vec2 parentSize,
                               Rect& rect, glm::vec2& scale, glm::vec2& ownSize) const
{
    glm::vec2 own = glm::vec2(GetTransform().LocalScale());
    ownSize = SizeUnder(parentSize);
    glm::vec2 lo = parentSize * anchorMin + OffsetMin();
    glm::vec2 hi = parentSize * anchorMax + OffsetMax();
    glm::vec2 size = hi - lo;
    // The pivot is located with the parent's scale only, then the node's own scale grows the
    // rectangle around it. A node of 100 centred in an unscaled parent of 400 has its pivot at
    // 200; with a local scale of 2 it covers 100 to 300.
    glm::vec2 pivotCanvas = parentRect.min + (lo + size * pivot) * parentScale;
    scale = parentScale * own;
    rect.min = pivotCanvas - size * pivot * scale;
    rect.max = rect.min + size * scale;
}

Rect RectTransform::WorldRect() const
{
    Rect r;
    glm::vec2 s;
    glm::vec2 size;
    Compute(r, s, size);
    return r;
}

glm::vec2 RectTransform::WorldScale() const
{
    Rect r;
    glm::vec2 s;
    glm::vec2 size;
    Compute(r, s, size);
    return s;
}

} // namespace engine::ui
