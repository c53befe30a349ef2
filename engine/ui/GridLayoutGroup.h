#pragma once
// Children in cells of one size with spacing, filling rows first (startAxis Horizontal) or columns
// first (Vertical), with a fixed column count, a fixed row count or as many columns as fit.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup
{
  public:
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount
    };
    enum class Axis
    {
        Horizontal,
        Vertical
    };

    const char* TypeName() const override { return "GridLayoutGroup"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    Axis startAxis = Axis::Horizontal;

    glm::vec2 PreferredSize() const override;
    // Columns and rows for a number of children.
    glm::ivec2 GridSize(int childCount) const;

  protected:
    void Arrange(const std::vector<RectTransform*>& children, glm::vec2 size) override;
};

} // namespace engine::ui
