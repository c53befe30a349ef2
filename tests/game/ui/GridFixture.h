/*
 * Builds a scrollable list or grid in code and feeds it integers, so that a test can see which
 * entries its cells show. Build has to run first, as it creates the grid that Fill, Shown and
 * Scroll use. Fill then hands over the entries 0 to n - 1, and each cell notes the number it was
 * given when the grid binds it.
 */
#pragma once
// A canvas with a vertical scroll view over a content area and a cell template, built in code.
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVGridRender.h"

#include <memory>
#include <vector>

// A cell that remembers which entry it shows and how often it was bound.
class TestCell : public Com::Orvane::Core::OVGridRender
{
  public:
    const char* TypeName() const override { return "TestCell"; }
    // Stays -1 until the first bind, which no entry of Fill can be mistaken for.
    int shown = -1;
    int binds = 0;
    void OnSetData(const Com::Orvane::Core::GridItem& d) override
    {
        // The cast is not checked: every entry must be a shared int, as Fill makes them, and must
        // not be empty.
        shown = *std::static_pointer_cast<int>(d);
        ++binds;
    }
};

struct GridFixture
{
    engine::GameObject* canvas = nullptr;
    engine::GameObject* scroll = nullptr;
    engine::GameObject* content = nullptr;
    Com::Orvane::Core::OVGridLayout* grid = nullptr;
    std::shared_ptr<Com::Orvane::Core::OVGridDataList> list =
        std::make_shared<Com::Orvane::Core::OVGridDataList>();

    // rows of rowHeight in a viewport of viewHeight; columns > 1 makes a grid.
    void Build(int columns, float rowHeight, float viewHeight, bool loop, bool toggles = false)
    {
        using namespace engine::ui;
        canvas = engine::GameObject::Create("MainWindow");
        canvas->AddComponent<Canvas>();
        RectTransform::Of(canvas);
        scroll = engine::GameObject::Create("List", canvas);
        auto* srt = RectTransform::Of(scroll);
        srt->sizeDelta = {600.0f, viewHeight};
        scroll->AddComponent<Image>();
        auto* sr = scroll->AddComponent<ScrollRect>();
        content = engine::GameObject::Create("Content", scroll);
        auto* crt = RectTransform::Of(content);
        // The content spans the full width and hangs from the top edge of the view. With the pivot
        // at its top as well, added height extends it downwards.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        crt->sizeDelta = {0, 0};
        sr->content = crt;
        if (toggles)
        {
            content->AddComponent<ToggleGroup>();
        }
        if (columns > 1)
        {
            auto* g = content->AddComponent<GridLayoutGroup>();
            // The spacing is taken off the cell, so rows still repeat every rowHeight: 110 gives
            // cells of 100 and gaps of 10.
            g->cellSize = {100.0f, rowHeight - 10.0f};
            g->spacing = {10.0f, 10.0f};
            g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            g->constraintCount = columns;
        }
        else
        {
            content->AddComponent<VerticalLayoutGroup>()->spacing = 0.0f;
        }
        auto* templ = engine::GameObject::Create("Cell", content);
        RectTransform::Of(templ)->sizeDelta = {600.0f, rowHeight};
        templ->AddComponent<Image>();
        if (toggles)
        {
            templ->AddComponent<Toggle>();
        }
        templ->AddComponent<TestCell>();
        templ->SetParent(canvas); // the template lives outside the content
        templ->SetActive(false);
        auto* holder = engine::GameObject::Create("Grid", scroll);
        // The holder stays inactive while the component is added, so the grid becomes active only
        // with its loop setting and cell template in place.
        holder->SetActive(false);
        grid = holder->AddComponent<Com::Orvane::Core::OVGridLayout>();
        grid->useLoopItems = loop;
        grid->itemRender = templ;
        holder->SetActive(true);
    }
    void Fill(int n)
    {
        std::vector<Com::Orvane::Core::GridItem> items;
        for (int i = 0; i < n; ++i)
        {
            items.push_back(std::make_shared<int>(i));
        }
        // The same list object is used each time, so a second Fill replaces its entries and hands
        // it to the grid again.
        list->SetList(items);
        grid->SetDataList(list);
    }
    std::vector<int> Shown() const
    {
        std::vector<int> out;
        for (auto* c : grid->ItemRenders())
        {
            // The cast relies on each cell being a copy of the template, which carries a TestCell.
            // The order is that of the grid's cells, and a cell not yet bound gives -1.
            out.push_back(static_cast<TestCell*>(c)->shown);
        }
        return out;
    }
    engine::ui::ScrollRect* Scroll() const { return scroll->GetComponent<engine::ui::ScrollRect>(); }
};
