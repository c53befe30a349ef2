#pragma once
// Base of the layout groups: padding, child alignment, and the layout pass that places the active
// children (top-left anchored) and, when asked to fit, sizes the group to its content. A group
// lays out again at the end of a frame in which it was marked dirty or its children changed;
// Rebuild() does it at once.
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::ui {

class RectTransform;

struct Padding
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component
{
  public:
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Size the group's rectangle to its content along x / y (as a content size fitter would).
    bool fitWidth = false;
    bool fitHeight = false;

    void SetDirty() { m_dirty = true; }
    void Rebuild();
    // The size the content needs, padding included.
    virtual glm::vec2 PreferredSize() const = 0;
    std::vector<RectTransform*> LayoutChildren() const;

  protected:
    virtual void Arrange(const std::vector<RectTransform*>& children, glm::vec2 size) = 0;
    // Places a child with its top-left corner at (x, y) from the group's top-left, y down.
    static void Place(RectTransform* child, float x, float y, float w, float h);

  private:
    bool m_dirty = true;
    size_t m_signature = 0;
};

} // namespace engine::ui
