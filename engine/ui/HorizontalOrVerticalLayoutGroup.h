#pragma once
// Children in one line, left to right or top to bottom, with spacing; optionally stretched across.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
  public:
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    float spacing = 0.0f;
    // Children take the group's size across the line (height of a row, width of a column).
    bool childControlCross = false;
    // Children's length along the line comes from their preferred size (texts) when they have one.
    bool childControlLength = false;

    bool IsVertical() const { return m_vertical; }
    glm::vec2 PreferredSize() const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    void Arrange(const std::vector<RectTransform*>& children, glm::vec2 size) override;

  private:
    glm::vec2 ChildSize(RectTransform* child) const;
    bool m_vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};

} // namespace engine::ui
