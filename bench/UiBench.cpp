// Rebuild and layout of a looping list of 1,000 rows while it scrolls: the cell count stays fixed
// and a step of one row rebinds one recycled row.
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVGridRender.h"

#include <benchmark/benchmark.h>

using namespace Com::Orvane::Core;

namespace {

// The cast in OnSetData is unchecked, so every item handed to this cell must point to an int, as
// the items made by List do.
class BenchCell : public OVGridRender
{
  public:
    const char* TypeName() const override { return "BenchCell"; }
    int shown = -1;
    void OnSetData(const GridItem& d) override { shown = *std::static_pointer_cast<int>(d); }
};

// Builds the whole scene in its constructor, so a benchmark that creates it before its loop times
// only the scrolling or rebuilding. The grid and scroll pointers are plain, non-owning references
// to components created there.
struct List
{
    engine::World world;
    OVGridLayout* grid = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;

    // rows of 100 units; columns > 1 makes a grid of that many columns.
    explicit List(int rows, int columns = 1)
    {
        using namespace engine::ui;
        // The list clones its cell template by type name.
        engine::ComponentRegistry::Register<BenchCell>("BenchCell");
        auto* canvas = engine::GameObject::Create("MainWindow");
        canvas->AddComponent<Canvas>();
        RectTransform::Of(canvas);
        auto* view = engine::GameObject::Create("List", canvas);
        RectTransform::Of(view)->sizeDelta = {600, 800};
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        auto* content = engine::GameObject::Create("Content", view);
        auto* crt = RectTransform::Of(content);
        // Both anchors lie on the parent's top edge and span its width. With the pivot on that
        // edge too, the content starts with no height and extends downwards as it grows.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        crt->sizeDelta = {0, 0};
        scroll->content = crt;
        if (columns > 1)
        {
            auto* g = content->AddComponent<GridLayoutGroup>();
            // A cell height of 90 plus spacing of 10 keeps the 100-unit row pitch of the
            // single-column list. Four columns take 4 * 100 + 3 * 10 = 430 units, within the
            // 600-unit view.
            g->cellSize = {100, 90};
            g->spacing = {10, 10};
            g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            g->constraintCount = columns;
        }
        else
        {
            content->AddComponent<VerticalLayoutGroup>();
        }
        auto* templ = engine::GameObject::Create("Cell", canvas);
        RectTransform::Of(templ)->sizeDelta = {600, 100};
        templ->AddComponent<Image>();
        templ->AddComponent<BenchCell>();
        // The template stays inactive because it serves only as the source for clones and is not
        // itself a row.
        templ->SetActive(false);
        auto* holder = engine::GameObject::Create("Grid", view);
        // The holder is inactive while the grid is added and configured, so the grid is first
        // enabled with its loop flag and cell template already set.
        holder->SetActive(false);
        grid = holder->AddComponent<OVGridLayout>();
        grid->useLoopItems = true;
        grid->itemRender = templ;
        holder->SetActive(true);
        auto list = std::make_shared<OVGridDataList>();
        for (int i = 0; i < rows * columns; ++i)
        {
            // Each item holds its own index: 1,000 rows of 4 columns give the values 0 to 3999.
            list->mListData.push_back(std::make_shared<int>(i));
        }
        grid->SetDataList(list);
        grid->UpdateView(true);
    }
};

void BM_LoopingListScrollStep(benchmark::State& state)
{
    List l(static_cast<int>(state.range(0)));
    int row = 0;
    int maxRow = static_cast<int>(state.range(0)) - 10;
    for (auto _ : state)
    {
        // Moves one row per iteration and wraps before the end. With 1,000 rows maxRow is 990, so
        // row runs up to 989 and then returns to 0; the 800-unit view, 8 rows high, still lies
        // within the list at 989.
        row = row + 1 < maxRow ? row + 1 : 0;
        l.grid->ResetScrollPosition(row);
        benchmark::DoNotOptimize(l.grid->LastRebindCount());
    }
    state.counters["cells"] = static_cast<double>(l.grid->ItemRenders().size());
    // Read once after the loop, so this is the count left by the last step, not an average.
    state.counters["rebinds/step"] = static_cast<double>(l.grid->LastRebindCount());
}
BENCHMARK(BM_LoopingListScrollStep)->Arg(100)->Arg(1000);

// Four columns of 1,000 rows: a step of one row rebinds the four cells of the recycled row.
void BM_LoopingGridScrollStep(benchmark::State& state)
{
    constexpr int kColumns = 4;
    List l(static_cast<int>(state.range(0)), kColumns);
    int row = 0;
    int maxRow = static_cast<int>(state.range(0)) - 10;
    for (auto _ : state)
    {
        row = row + 1 < maxRow ? row + 1 : 0;
        // The position is given as an item index, not a row: row 5 of four columns starts at item
        // 20.
        l.grid->ResetScrollPosition(row * kColumns);
        benchmark::DoNotOptimize(l.grid->LastRebindCount());
    }
    state.counters["cells"] = static_cast<double>(l.grid->ItemRenders().size());
    state.counters["rebinds/step"] = static_cast<double>(l.grid->LastRebindCount());
}
BENCHMARK(BM_LoopingGridScrollStep)->Arg(100)->Arg(1000);

// Rebuilds the view over unchanged data and without scrolling, as a cost to hold against the
// single-row steps.
void BM_LoopingListFullRebuild(benchmark::State& state)
{
    List l(1000);
    for (auto _ : state)
    {
        l.grid->UpdateView(true);
    }
    state.counters["cells"] = static_cast<double>(l.grid->ItemRenders().size());
}
BENCHMARK(BM_LoopingListFullRebuild);

} // namespace
