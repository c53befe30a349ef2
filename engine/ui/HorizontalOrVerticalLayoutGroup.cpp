/*
 * Lays children out along one axis, chosen once by m_vertical, with the same code for rows and
 * columns: glm vectors are indexed by axis (0 = x, 1 = y) and by cross, the other one.
 * PreferredSize sums lengths along the axis and takes the largest child across it. Arrange then
 * walks the same children, and both measure through ChildSize so that the total matches what is
 * placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& fields,
                                                  const TemplateContext& context)
{
    LayoutGroup::Deserialize(fields, context);
    spacing = fields.value("spacing", spacing);
    childControlCross = fields.value("childControlCross", childControlCross);
    childControlLength = fields.value("childControlLength", childControlLength);
}

glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child) const
{
    glm::vec2 size = child->Size();
    if (childControlLength)
    {
        // A child without a layout element keeps its rectangle's own length.
        if (auto* e = child->GetGameObject().GetComponent<ILayoutElement>())
        {
            size[m_vertical ? 1 : 0] = m_vertical ? e->PreferredHeight() : e->PreferredWidth();
        }
    }
    return size;
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const
{
    int axis = m_vertical ? 1 : 0;
    int cross = 1 - axis;
    glm::vec2 total{0.0f};
    auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i)
    {
        glm::vec2 s = ChildSize(children[i]);
        // Spacing goes before each child but the first: three children of 40 with spacing 10 need
        // 140.
        total[axis] += s[axis] + (i > 0 ? spacing : 0.0f);
        total[cross] = std::max(total[cross], s[cross]);
    }
    total.x += static_cast<float>(padding.left + padding.right);
    total.y += static_cast<float>(padding.top + padding.bottom);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, glm::vec2 size)
{
    int axis = m_vertical ? 1 : 0;
    int cross = 1 - axis;
    glm::vec2 inner = size - glm::vec2(static_cast<float>(padding.left + padding.right),
                                       static_cast<float>(padding.top + padding.bottom));
    glm::vec2 content = PreferredSize() - glm::vec2(static_cast<float>(padding.left + padding.right),
                                                    static_cast<float>(padding.top + padding.bottom));
    glm::vec2 frac{AnchorFractionX(childAlignment), AnchorFractionY(childAlignment)};
    // Only the start of the line is aligned, the children follow from it: 200 inside, 140 of
    // content and a fraction of 0.5 start at 30. Content that is too long starts at 0.
    float pos = std::max(0.0f, inner[axis] - content[axis]) * frac[axis];
    for (RectTransform* child : children)
    {
        glm::vec2 s = ChildSize(child);
        if (childControlCross)
        {
            s[cross] = inner[cross];
        }
        // Zero for a stretched child. Not clamped, so a centred child wider than the group sticks
        // out equally on both sides.
        float crossPos = (inner[cross] - s[cross]) * frac[cross];
        glm::vec2 at;
        at[axis] = pos;
        at[cross] = crossPos;
        Place(child, static_cast<float>(padding.left) + at.x, static_cast<float>(padding.top) + at.y, s.x,
              s.y);
        pos += s[axis] + spacing;
    }
}

} // namespace engine::ui
