/*
 * Turns a child count into columns and rows, derives the wanted size from them and gives each
 * child one cell. GridSize is the shared step: PreferredSize and Arrange both go through it, so
 * measuring and placing use the same grid. Cell positions run right and down from the padded
 * top-left corner, which is what Place expects.
 */
#include "engine/ui/GridLayoutGroup.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void GridLayoutGroup::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    LayoutGroup::Deserialize(fields, context);
    cellSize = JsonVec2(fields, "cellSize", cellSize);
    spacing = JsonVec2(fields, "spacing", spacing);
    std::string c = fields.value("constraint", std::string());
    // Any other string, or none, keeps the current constraint.
    constraint = c == "FixedColumnCount" ? Constraint::FixedColumnCount
                 : c == "FixedRowCount"  ? Constraint::FixedRowCount
                                         : constraint;
    constraintCount = std::max(1, fields.value("constraintCount", constraintCount));
    if (fields.value("startAxis", std::string()) == "Vertical")
    {
        startAxis = Axis::Vertical;
    }
}

glm::ivec2 GridLayoutGroup::GridSize(int n) const
{
    int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount)
    {
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns give (7 + 2)
        // / 3 = 3 rows.
        return {k, (n + k - 1) / k};
    }
    if (constraint == Constraint::FixedRowCount)
    {
        return {(n + k - 1) / k, k};
    }
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    float width = rt ? rt->Size().x - static_cast<float>(padding.left + padding.right) : cellSize.x;
    // n columns need only n - 1 gaps, so one spacing is added to the width before dividing: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small epsilon keeps an exact
    // fit from being floored to 2 by rounding, and max keeps one column in a group narrower than a
    // cell.
    int cols =
        std::max(1, static_cast<int>(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
    return {cols, (n + cols - 1) / cols};
}

glm::vec2 GridLayoutGroup::PreferredSize() const
{
    // A fixed column count reserves its full width even with fewer children.
    glm::ivec2 g = GridSize(static_cast<int>(LayoutChildren().size()));
    auto extent = [](int count, float cell, float gap) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
    };
    return {extent(g.x, cellSize.x, spacing.x) + static_cast<float>(padding.left + padding.right),
            extent(g.y, cellSize.y, spacing.y) + static_cast<float>(padding.top + padding.bottom)};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, glm::vec2 size)
{
    int n = static_cast<int>(children.size());
    glm::ivec2 g = GridSize(n);
    glm::vec2 content = PreferredSize() - glm::vec2(static_cast<float>(padding.left + padding.right),
                                                    static_cast<float>(padding.top + padding.bottom));
    glm::vec2 inner = size - glm::vec2(static_cast<float>(padding.left + padding.right),
                                       static_cast<float>(padding.top + padding.bottom));
    // Spare room is shared out by the alignment fractions; content larger than the group gets no
    // offset and overflows from the padded corner.
    glm::vec2 offset = glm::max(glm::vec2(0.0f), inner - content) *
                       glm::vec2(AnchorFractionX(childAlignment), AnchorFractionY(childAlignment));
    for (int i = 0; i < n; ++i)
    {
        // With 3 columns and 2 rows, child 4 lands in column 1, row 1 when rows fill first, and in
        // column 2, row 0 when columns do.
        int col = startAxis == Axis::Horizontal ? i % g.x : i / g.y;
        int row = startAxis == Axis::Horizontal ? i / g.x : i % g.y;
        Place(children[static_cast<size_t>(i)],
              static_cast<float>(padding.left) + offset.x +
                  static_cast<float>(col) * (cellSize.x + spacing.x),
              static_cast<float>(padding.top) + offset.y + static_cast<float>(row) * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

} // namespace engine::ui
