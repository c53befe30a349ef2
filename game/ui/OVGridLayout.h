#pragma once
// A scrolling list over a content area laid out as a grid or a single line, filled from an
// OVGridDataList. With looping, only the rows that fit in the viewport plus one are built; they are
// recycled while scrolling and padding stands in for the rows outside the window, so any length
// costs a fixed number of cells. Rebuilds asked for during a frame run once, at its end.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/GridLayoutEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {
class ScrollRect;
class RectTransform;
class ToggleGroup;
class Toggle;
} // namespace engine::ui

namespace Com::Orvane::Core {

class OVGridDataList;
class OVGridRender;

class OVGridLayout : public engine::Component
{
  public:
    const char* TypeName() const override { return "OVGridLayout"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Settings (from the template).
    bool useLoopItems = false;
    bool useClickEvent = true;
    bool useLongPressEvent = false;
    bool autoSelectFirst = false;
    bool multipleSelect = false;
    bool allowSwitchOff = false;
    engine::Ref<engine::GameObject> itemRender;
    // Or a cell template by resource path, built like any template.
    std::string itemRenderPath;
    glm::vec2 Resolution{0.0f};

    std::function<void(const GridItem&)> onItemClick;
    std::function<void(const GridItem&)> onItemLongPress;
    std::function<void(const GridItem&)> onItemSelected;
    std::function<void(const GridItem&)> onItemUnSelected;

    std::shared_ptr<OVGridDataList> DataList() const { return m_dataList; }
    void SetDataList(std::shared_ptr<OVGridDataList> list);
    void UpdateView(bool force = false);
    void UpdateViewReal();
    // Runs a rebuild requested during the frame (called once at its end).
    void RunPendingRebuild();
    void Clear();
    void Remove(const GridItem& item);
    std::vector<OVGridRender*> ItemRenders() const;
    GridItem SelectedData() const { return m_selectedData.empty() ? nullptr : m_selectedData.front(); }
    const std::vector<GridItem>& SelectedList() const { return m_selectedData; }
    void SetAllowSwitchOff(bool v);

    void Select(int index);
    void Select(const GridItem& data);
    void UnSelect(int index);
    void UnSelect(const GridItem& data);
    void UnSelectAll();
    void ResetScrollPosition(bool top);
    void ResetScrollPosition(int index);
    void SetItemRender(engine::GameObject* templ);
    void Destroy();

    // Derived quantities.
    int ConstraintCount() const;
    int DataCount() const;
    int DataUnitCount() const;
    int CacheCount() const;
    int CacheUnitCount() const;
    float ContentSpace() const;
    float ViewSpace() const;
    int StartIndex() const { return m_startIndex; }
    int ViewItemCount() const { return m_viewItemCount; }
    // Cells built since creation (a recycled cell is not counted again).
    int BuiltCells() const { return m_builtCells; }
    // Cells that got a new data object in the last rebuild.
    int LastRebindCount() const { return m_lastRebinds; }

  private:
    void SelectItem(const GridItem& data, int index);
    void UnSelectItem(const GridItem& data, int index);
    void ListenList(bool on);
    void OnListEvent(GridLayoutEvent& e);
    void OnScrollChanged(glm::vec2 pos);
    void ItemClick(OVGridRender* cell);
    void ItemLongPress(OVGridRender* cell);
    void Subscribe(OVGridRender* cell, bool on);
    int FirstVisibleRow() const;
    void ApplyPadding();
    OVGridRender* CellAt(int k) const;
    engine::ui::Toggle* ToggleOf(OVGridRender* cell) const;

    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::ui::ToggleGroup> m_toggleGroup;
    engine::Ref<engine::ui::LayoutGroup> m_LayoutGroup;
    engine::ui::Padding m_oldPadding;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_tranScrollRect;
    std::shared_ptr<OVGridDataList> m_dataList;
    std::vector<engine::Ref<OVGridRender>> m_items;
    std::vector<GridItem> m_selectedData;
    int m_itemSpace = 0;
    int m_viewItemCount = 0;
    bool m_isVertical = true;
    int m_startIndex = 0;
    int m_oldIndex = 0;
    bool m_waitUpdate = false;
    bool m_listening = false;
    bool m_setUp = false;
    int m_builtCells = 0;
    int m_lastRebinds = 0;
};

} // namespace Com::Orvane::Core
