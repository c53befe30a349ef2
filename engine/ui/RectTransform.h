#pragma once
// Rectangle layout of a UI node, as the usual retained UI toolkits do it: anchors (fractions of the
// parent rectangle), an anchored position of the pivot relative to the anchors, and a size delta
// (the size beyond what the anchors span). Offsets are the derived edge distances. Canvas space has
// its origin at the bottom left of the canvas and y up; the node's local scale scales it about its
// pivot. The node's Transform position is not used for UI layout.
#include "engine/scene/Component.h"
#include "engine/ui/UiClone.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct Rect
{
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform final : public Component, public ICloneable
{
  public:
    void CopyTo(Component& copy, const CloneMap& map) const override;
    const char* TypeName() const override { return "RectTransform"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    // The node's rectangle transform, added when it has none.
    static RectTransform* Of(GameObject* node);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    float anchoredZ = 0.0f;

    glm::vec3 AnchoredPosition3D() const { return {anchoredPosition, anchoredZ}; }
    void SetAnchoredPosition3D(const glm::vec3& p)
    {
        anchoredPosition = {p.x, p.y};
        anchoredZ = p.z;
    }
    glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // Unscaled size of the rectangle in the parent's units.
    glm::vec2 Size() const;
    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    glm::vec2 ParentSize() const;

    // Rectangle in canvas units, scales of this node and its parents applied.
    Rect WorldRect() const;
    // Product of the x/y local scales of this node and its UI parents.
    glm::vec2 WorldScale() const;

    // The world rectangle, the world scale and Size() at once, so that a walk up the parents asks
    // each of them once.
    void Compute(Rect& rect, glm::vec2& scale, glm::vec2& ownSize) const;
    // The same for a node whose parent rectangle's Compute gave `parentRect`, `parentScale` and
    // `parentSize`: a walk down the tree places each node from its parent in one step.
    void PlaceUnder(const Rect& parentRect, glm::vec2 parentScale, glm::vec2 parentSize, Rect& rect,
                    glm::vec2& scale, glm::vec2& ownSize) const;
    RectTransform* ParentRect() const;
    // Size() under a parent rectangle of `parentSize`.
    glm::vec2 SizeUnder(glm::vec2 parentSize) const;
};

} // namespace engine::ui
