#include "game/ui/OVGridLayout.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiClone.h"
#include "engine/ui/UiJson.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridRender.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

namespace {

// Runs the rebuilds requested during a frame once, after every component's LateUpdate (scroll views
// included), so that the frame's scrolling is in.
struct GridRebuilds : engine::System
{
    std::vector<engine::Ref<OVGridLayout>> grids;
    void LateUpdate() override
    {
        std::erase_if(grids, [](const auto& g) { return !g; });
        // A rebuild can create cells that hold grids of their own, and their Awake appends to this
        // list, so the loop runs over a copy. The inner test covers a grid destroyed by an earlier
        // rebuild.
        for (auto& g : std::vector<engine::Ref<OVGridLayout>>(grids))
        {
            if (g)
            {
                g->RunPendingRebuild();
            }
        }
    }
};

// Holding addresses means that building this table does not read the keys, whatever the order in
// which static objects are initialised.
const EventType* kListKeys[] = {&GridLayoutEvent::ADD,    &GridLayoutEvent::DELETE, &GridLayoutEvent::CLEAR,
                                &GridLayoutEvent::CHANGE, &GridLayoutEvent::UPDATE, &GridLayoutEvent::INSERT,
                                &GridLayoutEvent::REPLACE};

} // namespace

void OVGridLayout::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    useLoopItems = fields.value("useLoopItems", useLoopItems);
    useClickEvent = fields.value("useClickEvent", useClickEvent);
    useLongPressEvent = fields.value("useLongPressEvent", useLongPressEvent);
    autoSelectFirst = fields.value("autoSelectFirst", autoSelectFirst);
    multipleSelect = fields.value("multipleSelect", multipleSelect);
    allowSwitchOff = fields.value("allowSwitchOff", allowSwitchOff);
    Resolution = engine::ui::JsonVec2(fields, "Resolution", Resolution);
    if (auto it = fields.find("itemRender"); it != fields.end() && it->is_string())
    {
        itemRender = context.Find(it->get<std::string>());
    }
    itemRenderPath = fields.value("itemRenderPath", itemRenderPath);
    if (auto it = fields.find("content"); it != fields.end() && it->is_string())
    {
        if (engine::GameObject* node = context.Find(it->get<std::string>()))
        {
            m_content = engine::ui::RectTransform::Of(node);
        }
    }
}

void OVGridLayout::Awake()
{
    // Running twice would register the grid for rebuilds again and add a second scroll listener.
    if (m_setUp)
    {
        return;
    }
    m_setUp = true;
    engine::GameObject& self = GetGameObject();
    self.GetWorld().Get<GridRebuilds>().grids.emplace_back(this);
    m_scrollRect = self.GetComponentInParent<engine::ui::ScrollRect>();
    if (!m_scrollRect)
    {
        m_scrollRect = self.GetComponentInChildren<engine::ui::ScrollRect>(true);
    }
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    // The content is, in this order, the node named in the fields, the scroll view's content, or
    // this object itself.
    if (!m_content && scroll && scroll->content)
    {
        m_content = scroll->content.Get();
    }
    if (!m_content)
    {
        m_content = engine::ui::RectTransform::Of(&self);
    }
    engine::GameObject& content = m_content->GetGameObject();
    m_toggleGroup = content.GetComponent<engine::ui::ToggleGroup>();
    if (!m_toggleGroup)
    {
        m_toggleGroup = self.GetComponent<engine::ui::ToggleGroup>();
    }
    if (auto* g = m_toggleGroup.Get())
    {
        g->allowSwitchOff = allowSwitchOff;
    }
    m_LayoutGroup = content.GetComponent<engine::ui::LayoutGroup>();
    if (auto* layout = m_LayoutGroup.Get())
    {
        // ApplyPadding overwrites the sides along the scroll axis and starts from this value each
        // time, so the original has to be remembered before the first rebuild.
        m_oldPadding = layout->padding;
    }
    if (scroll)
    {
        scroll->GetGameObject().SetLayer(engine::Layers::UI);
        scroll->decelerationRate = 0.2f;
        // ViewSpace depends on the viewport and the axis, so both are set before visible rows are
        // counted below.
        m_tranScrollRect = scroll->Viewport();
        m_isVertical = scroll->vertical;
    }
    if (auto* layout = m_LayoutGroup.Get())
    {
        // The content grows with its rows along the scroll axis.
        layout->fitHeight = m_isVertical;
        layout->fitWidth = !m_isVertical;
    }
    if (auto* grid = dynamic_cast<engine::ui::GridLayoutGroup*>(m_LayoutGroup.Get()); grid && scroll)
    {
        int axis = m_isVertical ? 1 : 0;
        // The pitch is cell plus spacing with any fraction cut off, and the row count is rounded
        // up: a cell of 90 with spacing 10 gives 100, and a view of 450 then needs ceil(4.5) = 5
        // rows.
        m_itemSpace = static_cast<int>(grid->cellSize[axis] + grid->spacing[axis]);
        m_viewItemCount =
            m_itemSpace > 0 ? static_cast<int>(std::ceil(ViewSpace() / static_cast<float>(m_itemSpace))) : 0;
    }
    if (useLoopItems && scroll)
    {
        scroll->onValueChanged.Add(engine::Listen(this, &OVGridLayout::OnScrollChanged));
    }
    if (engine::GameObject* templ = itemRender.Get())
    {
        // The template is a pattern only.
        templ->SetActive(false);
        // A grid layout has already given the pitch from its cell size; otherwise SetItemRender
        // measures the template.
        if (!m_itemSpace)
        {
            SetItemRender(templ);
        }
    }
    else if (!itemRenderPath.empty() && !m_itemSpace)
    {
        if (const nlohmann::json* t = self.GetWorld().GetResources().LoadTemplate(itemRenderPath))
        {
            // The row length of a single line comes from the cell template's size.
            auto* line = dynamic_cast<engine::ui::HorizontalOrVerticalLayoutGroup*>(m_LayoutGroup.Get());
            for (const auto& c : t->value("components", nlohmann::json::array()))
            {
                if (line && c.value("type", std::string()) == "RectTransform")
                {
                    // The template's size field comes first, then sizeDelta, then zero.
                    glm::vec2 size = engine::ui::JsonVec2(
                        c, "size", engine::ui::JsonVec2(c, "sizeDelta", glm::vec2(0.0f)));
                    m_itemSpace = static_cast<int>((m_isVertical ? size.y : size.x) + line->spacing);
                    m_viewItemCount =
                        m_itemSpace > 0
                            ? static_cast<int>(std::ceil(ViewSpace() / static_cast<float>(m_itemSpace)))
                            : 0;
                }
            }
        }
    }
}

void OVGridLayout::OnDestroy()
{
    // The bus and the scroll view can both hold a listener on this object, so both are released
    // before it goes.
    ListenList(false);
    if (auto* scroll = m_scrollRect.Get())
    {
        scroll->onValueChanged.Remove(engine::Listen(this, &OVGridLayout::OnScrollChanged));
    }
}

// Nothing happens here because pending rebuilds run from GridRebuilds, after the components' own
// LateUpdate.
void OVGridLayout::LateUpdate() {}

// Lists live cells in slot order, the first slot showing the item at m_startIndex. Destroyed cells
// are left out, so a position in the result can differ from the slot.
std::vector<OVGridRender*> OVGridLayout::ItemRenders() const
{
    std::vector<OVGridRender*> out;
    for (const auto& r : m_items)
    {
        if (r)
        {
            out.push_back(r.Get());
        }
    }
    return out;
}

// Gives the cells per row, never below 1 because callers divide by it. A flexible grid is asked
// about at least one item, so an empty list also gets a usable answer.
int OVGridLayout::ConstraintCount() const
{
    auto* grid = dynamic_cast<engine::ui::GridLayoutGroup*>(m_LayoutGroup.Get());
    if (!grid)
    {
        return 1;
    }
    if (grid->constraint == engine::ui::GridLayoutGroup::Constraint::Flexible)
    {
        return std::max(1, grid->GridSize(std::max(1, DataCount())).x);
    }
    return std::max(1, grid->constraintCount);
}

int OVGridLayout::DataCount() const
{
    return m_dataList ? m_dataList->Count() : 0;
}

int OVGridLayout::DataUnitCount() const
{
    int n = DataCount();
    if (!m_LayoutGroup)
    {
        return n;
    }
    int c = ConstraintCount();
    // Rounds up, so 10 items at 3 per row take (10 + 2) / 3 = 4 rows.
    return (n + c - 1) / c;
}

int OVGridLayout::CacheCount() const
{
    // One spare row plus as many cells as a partial last row holds: 10 items at 3 per row give 3 +
    // 1 = 4 cells, which CacheUnitCount rounds up to 2 rows.
    return ConstraintCount() + DataCount() % ConstraintCount();
}

int OVGridLayout::CacheUnitCount() const
{
    if (!m_LayoutGroup)
    {
        return 1;
    }
    int c = ConstraintCount();
    return (CacheCount() + c - 1) / c;
}

float OVGridLayout::ContentSpace() const
{
    return m_content ? m_content->Size()[m_isVertical ? 1 : 0] : 0.0f;
}

float OVGridLayout::ViewSpace() const
{
    int axis = m_isVertical ? 1 : 0;
    // Resolution is added to the viewport's length, so a larger value makes more rows count as
    // visible.
    return (m_tranScrollRect ? m_tranScrollRect->Size()[axis] : 0.0f) + Resolution[axis];
}

int OVGridLayout::FirstVisibleRow() const
{
    auto* scroll = m_scrollRect.Get();
    if (!scroll || m_itemSpace <= 0)
    {
        return 0;
    }
    float c = ContentSpace();
    float v = ViewSpace();
    // The formula below expects 1 at the start of the list and 0 at its end, so the horizontal
    // position is flipped.
    float p =
        m_isVertical ? scroll->VerticalNormalizedPosition() : 1.0f - scroll->HorizontalNormalizedPosition();
    // The scrolled distance is (c - v) * (1 - p): content 1000, view 400 and p 0.5 give 300, which
    // is row 3 at a pitch of 100. The small addend keeps rounding from turning 2.99999 into row 2,
    // and the lower bound catches scrolling past the start.
    return std::max(
        0, static_cast<int>(std::floor((c - (c - v) * p - v) / static_cast<float>(m_itemSpace) + 1e-4f)));
}

void OVGridLayout::OnScrollChanged(glm::vec2 /*pos*/)
{
    int start = FirstVisibleRow() * ConstraintCount();
    // Movement within one row needs no new cells. When the row changes, only a request is made, so
    // several scroll events in a frame share one rebuild.
    if (start != m_startIndex)
    {
        m_startIndex = start;
        UpdateView(false);
    }
}

void OVGridLayout::SetDataList(std::shared_ptr<OVGridDataList> list)
{
    // The selection is cleared while the old list is still attached, so that indices and cells can
    // be found for the callbacks.
    UnSelectAll();
    ListenList(false);
    m_dataList = std::move(list);
    ListenList(true);
    if (m_dataList)
    {
        m_dataList->m_owner = this;
    }
    m_waitUpdate = true;
    if (autoSelectFirst && m_dataList && m_dataList->Count() > 0)
    {
        // The item's cell may not be built yet; the selection is recorded now and the pending
        // rebuild displays it.
        SelectItem(m_dataList->Get(0), 0);
    }
}

void OVGridLayout::ListenList(bool on)
{
    // Keeps the listeners from being added twice, and makes switching off harmless when nothing
    // was added.
    if (on == m_listening)
    {
        return;
    }
    m_listening = on;
    auto& bus = EventBus::GetDispatcher();
    for (const EventType* key : kListKeys)
    {
        if (on)
        {
            bus.AddEventListener<GridLayoutEvent>(*key, engine::Listen(this, &OVGridLayout::OnListEvent));
        }
        else
        {
            bus.RemoveEventListener<GridLayoutEvent>(*key, engine::Listen(this, &OVGridLayout::OnListEvent));
        }
    }
}

void OVGridLayout::OnListEvent(GridLayoutEvent& e)
{
    const EventType& t = e.Type();
    auto invalidate = [this](int index) {
        // The index counts data, not slots; one outside the pooled range, -1 included, finds no
        // cell.
        if (OVGridRender* cell = CellAt(index - m_startIndex))
        {
            cell->Invalidate();
        }
    };
    if (t == GridLayoutEvent::DELETE)
    {
        // OVGridDataList::Remove has already erased the item, so a lookup would fail; the event's
        // index leads to the cell that still shows it.
        UnSelectItem(e.Data, e.Index);
    }
    else if (t == GridLayoutEvent::CLEAR)
    {
        UnSelectAll();
        UpdateView(true);
        return;
    }
    else if (t == GridLayoutEvent::CHANGE)
    {
        // A rebuild compares the item with the one the cell holds, so a change inside the same
        // item has to be told to the cell directly.
        invalidate(m_dataList ? m_dataList->IndexOf(e.Data) : -1);
    }
    else if (t == GridLayoutEvent::UPDATE)
    {
        invalidate(e.Index);
    }
    m_waitUpdate = true;
}

void OVGridLayout::UpdateView(bool force)
{
    if (force)
    {
        m_waitUpdate = false;
        UpdateViewReal();
    }
    else
    {
        m_waitUpdate = true;
    }
}

void OVGridLayout::RunPendingRebuild()
{
    if (m_waitUpdate)
    {
        // Cleared before the work, so a request raised while cells are being filled stays pending
        // for the next run.
        m_waitUpdate = false;
        UpdateViewReal();
    }
}

OVGridRender* OVGridLayout::CellAt(int k) const
{
    return k >= 0 && k < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(k)].Get() : nullptr;
}

engine::ui::Toggle* OVGridLayout::ToggleOf(OVGridRender* cell) const
{
    return cell ? cell->GetGameObject().GetComponent<engine::ui::Toggle>() : nullptr;
}

void OVGridLayout::ApplyPadding()
{
    auto* layout = m_LayoutGroup.Get();
    if (!layout || m_itemSpace <= 0)
    {
        return;
    }
    int c = ConstraintCount();
    // The padding stands in for rows without cells. With 100 items at 4 per row, pitch 100, 5
    // visible rows and start 40, lead is 1000 and trail is 100 * (25 - 1) - 1000 - 500 = 900; the
    // 6 pooled rows add 600, which makes the full 2500.
    int lead = (m_startIndex / c) * m_itemSpace;
    int trail = std::max(0, m_itemSpace * (DataUnitCount() - CacheUnitCount()) - lead -
                                m_itemSpace * m_viewItemCount);
    engine::ui::Padding p = m_oldPadding;
    if (m_isVertical)
    {
        p.top = lead;
        p.bottom = trail;
    }
    else
    {
        p.left = lead;
        p.right = trail;
    }
    layout->padding = p;
}

void OVGridLayout::UpdateViewReal()
{
    m_lastRebinds = 0;
    bool looping = useLoopItems && m_itemSpace > 0;
    int c = ConstraintCount();
    if (looping && m_dataList)
    {
        int row = m_startIndex != 0 ? m_startIndex / c : FirstVisibleRow();
        row = std::max(0, std::min(row, DataUnitCount() - m_viewItemCount - CacheUnitCount()));
        m_startIndex = row * c;
    }
    if (looping)
    {
        ApplyPadding();
    }
    else
    {
        m_startIndex = 0;
    }
    engine::GameObject* templ = itemRender.Get();
    if ((!templ && itemRenderPath.empty()) || !m_dataList || !m_content)
    {
        return;
    }
    int n = DataCount();
    int k = looping ? std::min(n, CacheCount() + m_viewItemCount * c) : n;
    std::erase_if(m_items, [](const auto& r) { return !r; });
    while (static_cast<int>(m_items.size()) > k)
    {
        OVGridRender* cell = m_items.back().Get();
        m_items.pop_back();
        engine::GameObject::DestroyImmediate(&cell->GetGameObject());
    }
    int d = m_startIndex - m_oldIndex;
    int count = static_cast<int>(m_items.size());
    if (d > 0)
    {
        for (int i = 0; i < std::min(d, count); ++i)
        {
            auto cell = m_items.front();
            m_items.erase(m_items.begin());
            m_items.push_back(cell);
            cell->GetGameObject().SetAsLastSibling();
        }
    }
    else if (d < 0)
    {
        for (int i = 0; i < std::min(-d, count); ++i)
        {
            auto cell = m_items.back();
            m_items.pop_back();
            m_items.insert(m_items.begin(), cell);
            cell->GetGameObject().SetAsFirstSibling();
        }
    }
    engine::GameObject& content = m_content->GetGameObject();
    for (int i = 0; i < k; ++i)
    {
        int j = m_startIndex + i;
        if (j < 0 || j >= n)
        {
            continue;
        }
        if (i >= static_cast<int>(m_items.size()))
        {
            // A cell template given by path is built like any template, so its own fields bind.
            engine::GameObject* node =
                templ ? engine::ui::CloneTree(templ, &content)
                      : GetGameObject().GetWorld().GetResources().Instantiate(itemRenderPath, &content);
            if (!node)
            {
                return;
            }
            if (templ)
            {
                node->SetName(templ->Name());
            }
            node->SetActive(true);
            auto* cell = node->GetComponent<OVGridRender>();
            if (!cell)
            {
                engine::GameObject::DestroyImmediate(node);
                return;
            }
            cell->RunSetUp();
            cell->m_owner = this;
            Subscribe(cell, true);
            if (auto* toggle = ToggleOf(cell))
            {
                if (!multipleSelect && m_toggleGroup)
                {
                    toggle->SetGroup(m_toggleGroup.Get());
                }
                toggle->SetInteractable(false);
                if (useLoopItems)
                {
                    toggle->transition = engine::ui::Selectable::Transition::None;
                }
            }
            m_items.emplace_back(cell);
            ++m_builtCells;
        }
        OVGridRender* cell = m_items[static_cast<size_t>(i)].Get();
        const GridItem& data = m_dataList->mListData[static_cast<size_t>(j)];
        bool selected = std::find(m_selectedData.begin(), m_selectedData.end(), data) != m_selectedData.end();
        if (auto* toggle = ToggleOf(cell))
        {
            toggle->SetIsOn(selected, false);
        }
        cell->m_bSelect = selected;
        if (data != cell->m_renderData)
        {
            ++m_lastRebinds;
            cell->SetData(data);
        }
    }
    m_oldIndex = m_startIndex;
    if (auto* layout = m_LayoutGroup.Get())
    {
        layout->Rebuild();
    }
}

void OVGridLayout::Subscribe(OVGridRender* cell, bool on)
{
    // The callbacks capture a reference that is tested on each call, so a cell outliving the grid
    // does nothing when pressed.
    engine::Ref<OVGridLayout> self(this);
    if (useClickEvent)
    {
        cell->onPointerClick = on ? std::function<void(OVGridRender*)>([self](OVGridRender* c) {
            if (self)
            {
                self->ItemClick(c);
            }
        })
                                  : nullptr;
    }
    if (useLongPressEvent)
    {
        cell->onPointerLongPress = on ? std::function<void(OVGridRender*)>([self](OVGridRender* c) {
            if (self)
            {
                self->ItemLongPress(c);
            }
        })
                                      : nullptr;
    }
}

void OVGridLayout::ItemClick(OVGridRender* cell)
{
    // Copied first, since the callbacks below may give the cell another item.
    GridItem data = cell->m_renderData;
    bool selected = std::find(m_selectedData.begin(), m_selectedData.end(), data) != m_selectedData.end();
    // When switching off is not allowed, a click on a selected item goes to SelectItem, which
    // ignores it; the click callbacks still run.
    if (allowSwitchOff && selected)
    {
        UnSelectItem(data, -1);
    }
    else
    {
        SelectItem(data, -1);
    }
    cell->OnClick(data);
    if (onItemClick)
    {
        onItemClick(data);
    }
}

void OVGridLayout::ItemLongPress(OVGridRender* cell)
{
    GridItem data = cell->m_renderData;
    cell->OnLongPress(data);
    if (onItemLongPress)
    {
        onItemLongPress(data);
    }
}

void OVGridLayout::SelectItem(const GridItem& data, int index)
{
    // A null or already selected item returns before any callback, so repeated calls notify once.
    if (!data || std::find(m_selectedData.begin(), m_selectedData.end(), data) != m_selectedData.end())
    {
        return;
    }
    if (!multipleSelect && !m_selectedData.empty())
    {
        // A copy is needed because UnSelectItem takes a reference and erases this very element
        // before using it again.
        GridItem first = m_selectedData.front();
        UnSelectItem(first, -1);
    }
    m_selectedData.push_back(data);
    if (m_dataList)
    {
        if (index == -1)
        {
            index = m_dataList->IndexOf(data);
        }
        // An item outside the pool has no cell to notify, but it stays selected and the grid's own
        // callback below still fires.
        if (OVGridRender* cell = index >= 0 ? CellAt(index - m_startIndex) : nullptr)
        {
            if (auto* toggle = ToggleOf(cell))
            {
                toggle->SetIsOn(true, false);
            }
            cell->m_bSelect = true;
            cell->OnSelect();
        }
    }
    if (onItemSelected)
    {
        onItemSelected(data);
    }
}

void OVGridLayout::UnSelectItem(const GridItem& data, int index)
{
    auto it = std::find(m_selectedData.begin(), m_selectedData.end(), data);
    if (!data || it == m_selectedData.end())
    {
        return;
    }
    // Erased before the callbacks, so that they already see the item as unselected.
    m_selectedData.erase(it);
    if (m_dataList)
    {
        if (index == -1)
        {
            index = m_dataList->IndexOf(data);
        }
        if (OVGridRender* cell = index >= 0 ? CellAt(index - m_startIndex) : nullptr)
        {
            if (auto* toggle = ToggleOf(cell))
            {
                toggle->SetIsOn(false, false);
            }
            cell->m_bSelect = false;
            cell->OnUnSelect();
        }
    }
    if (onItemUnSelected)
    {
        onItemUnSelected(data);
    }
}

void OVGridLayout::Select(int index)
{
    if (m_dataList && index >= 0 && index < m_dataList->Count())
    {
        SelectItem(m_dataList->Get(index), index);
    }
}
void OVGridLayout::Select(const GridItem& data)
{
    SelectItem(data, -1);
}
void OVGridLayout::UnSelect(int index)
{
    if (m_dataList && index >= 0 && index < m_dataList->Count())
    {
        UnSelectItem(m_dataList->Get(index), index);
    }
}
void OVGridLayout::UnSelect(const GridItem& data)
{
    UnSelectItem(data, -1);
}

void OVGridLayout::UnSelectAll()
{
    // Iterates over a copy because each call erases from m_selectedData.
    for (const GridItem& d : std::vector<GridItem>(m_selectedData))
    {
        UnSelectItem(d, -1);
    }
}

void OVGridLayout::SetAllowSwitchOff(bool v)
{
    allowSwitchOff = v;
    if (auto* g = m_toggleGroup.Get())
    {
        g->allowSwitchOff = v;
    }
}

void OVGridLayout::ResetScrollPosition(bool top)
{
    // The item count lies past the last index, so the row is limited below and the view goes to
    // the end.
    ResetScrollPosition(top ? 0 : DataCount());
}

void OVGridLayout::ResetScrollPosition(int index)
{
    if (!m_dataList)
    {
        return;
    }
    int c = ConstraintCount();
    int maxRow = std::max(0, DataUnitCount() - m_viewItemCount);
    int wanted = index / c;
    int row = std::clamp(wanted, 0, maxRow);
    m_startIndex = row * c;
    UpdateView(true);
    // The content takes its length from the list in UpdateView: read before, it is the old list's.
    float v = ViewSpace();
    float contentLen = ContentSpace();
    auto* scroll = m_scrollRect.Get();
    if (!scroll)
    {
        return;
    }
    float t = std::clamp(static_cast<float>(row * m_itemSpace) / std::max(v, contentLen - v), 0.0f, 1.0f);
    if (row != wanted)
    {
        t = 1.0f;
    }
    if (m_isVertical)
    {
        scroll->SetVerticalNormalizedPosition(1.0f - t);
    }
    else
    {
        scroll->SetHorizontalNormalizedPosition(t);
    }
}

void OVGridLayout::SetItemRender(engine::GameObject* templ)
{
    itemRender = templ;
    if (templ)
    {
        templ->SetActive(false);
    }
    auto* line = dynamic_cast<engine::ui::HorizontalOrVerticalLayoutGroup*>(m_LayoutGroup.Get());
    auto* rt = templ ? templ->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Only a single-line layout takes its pitch from the template; a grid layout keeps the one
    // from its cell size.
    if (line && rt)
    {
        glm::vec2 size = rt->Size();
        m_itemSpace = static_cast<int>((m_isVertical ? size.y : size.x) + line->spacing);
        m_viewItemCount =
            m_itemSpace > 0 ? static_cast<int>(std::ceil(ViewSpace() / static_cast<float>(m_itemSpace))) : 0;
    }
    for (const auto& r : m_items)
    {
        if (r)
        {
            // Existing cells were built from the previous template and cannot be reused.
            engine::GameObject::DestroyImmediate(&r->GetGameObject());
        }
    }
    m_items.clear();
    // With an empty pool there is nothing to rotate, so the old start is brought level before the
    // rebuild.
    m_oldIndex = m_startIndex;
    m_waitUpdate = true;
}

void OVGridLayout::Clear()
{
    if (m_dataList)
    {
        m_dataList->Clear();
    }
    // Clearing the list sends no event, so the rebuild is forced here; with no items left it
    // destroys the remaining cells.
    UpdateView(true);
}

void OVGridLayout::Remove(const GridItem& item)
{
    if (m_dataList)
    {
        m_dataList->Remove(item);
    }
    // The removal event has already requested a rebuild; forcing it updates the cells before this
    // call returns and clears that request.
    UpdateView(true);
}

void OVGridLayout::Destroy()
{
    m_items.clear();
    onItemSelected = nullptr;
}

} // namespace Com::Orvane::Core
