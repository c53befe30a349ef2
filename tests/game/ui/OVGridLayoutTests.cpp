/*
 * Drives the grid layout through a GridFixture and checks which cells exist, which entries they
 * show and which callbacks run. Each test makes its own World before the fixture, fills the grid
 * with numbered integers and advances the world before it reads the cells. The shown range, the
 * number of built cells and the rebind counters together tell whether cells were recycled or built
 * anew. Selection, clicks and long presses are observed through the callbacks set on the grid.
 */
#include "GridFixture.h"
#include "TestTypes.h"

#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EventDispatcher.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace Com::Orvane::Core;

void RegisterGridTestTypes()
{
    engine::ComponentRegistry::Register<TestCell>("TestCell");
}

namespace {
// The range is half-open: Range(94, 100) holds the six values 94 to 99. The end must not be below
// the start, because a negative difference would turn into a huge size in the cast.
std::vector<int> Range(int from, int to)
{
    std::vector<int> v(static_cast<size_t>(to - from));
    std::iota(v.begin(), v.end(), from);
    return v;
}
} // namespace

TEST(OVGridLayout, LoopingListKeepsSixCellsAndShowsTheLastEntriesAtTheBottom)
{
    engine::World world;
    GridFixture f;
    f.Build(1, 100.0f, 500.0f, true);
    f.Fill(100);
    world.Advance(1.0 / 60);
    // A view 500 high holds five rows of 100; one spare cell covers the partly scrolled row, which
    // makes six shown entries.
    EXPECT_EQ(f.grid->ViewItemCount(), 5);
    EXPECT_EQ(f.Shown(), Range(0, 6));
    // The content is sized for all 100 entries, 10000 high, although only six cells exist, so the
    // scroll range covers the whole list.
    EXPECT_NEAR(f.content->GetComponent<engine::ui::RectTransform>()->Size().y, 100.0f * 100, 1.0f);
    // Zero is the bottom of the list and one is the top. At the bottom the six cells show 100 - 6
    // = 94 up to 99.
    f.Scroll()->SetVerticalNormalizedPosition(0.0f);
    world.Advance(1.0 / 60);
    EXPECT_EQ(f.Shown(), Range(94, 100));
    EXPECT_EQ(f.grid->BuiltCells(), 6);
    // Back to the top rebinds the recycled cells only.
    f.Scroll()->SetVerticalNormalizedPosition(1.0f);
    world.Advance(1.0 / 60);
    EXPECT_EQ(f.Shown(), Range(0, 6));
    EXPECT_EQ(f.grid->BuiltCells(), 6);
}

TEST(OVGridLayout, ScrollingOneRowRebindsOneCell)
{
    engine::World world;
    GridFixture f;
    f.Build(1, 100.0f, 500.0f, true);
    f.Fill(100);
    world.Advance(1.0 / 60);
    f.grid->ResetScrollPosition(10);
    world.Advance(1.0 / 60);
    EXPECT_EQ(f.Shown(), Range(10, 16));
    f.grid->ResetScrollPosition(11);
    // Going from 10 to 11 leaves 11 to 15 in their cells, and only the cell that showed 10 is
    // bound again, to 16. The world is not advanced here, so the call itself must do the
    // rebinding.
    EXPECT_EQ(f.grid->LastRebindCount(), 1);
    EXPECT_EQ(f.Shown(), Range(11, 17));
}

TEST(OVGridLayout, GridOfThreeColumnsKeepsCacheAndViewRows)
{
    engine::World world;
    GridFixture f;
    f.Build(3, 100.0f, 500.0f, true);
    f.Fill(31);
    world.Advance(1.0 / 60);
    // CacheCount = 3 + 31 mod 3 = 4; cells = 4 + 5 x 3.
    EXPECT_EQ(f.grid->CacheCount(), 4);
    EXPECT_EQ(f.grid->ItemRenders().size(), 19u);
    // 31 entries in rows of three make ten full rows and one row with a single entry, so the count
    // rounds up to 11.
    EXPECT_EQ(f.grid->DataUnitCount(), 11);
}

TEST(OVGridLayout, AddingAnExistingObjectRebuildsWithoutAddingIt)
{
    engine::World world;
    GridFixture f;
    f.Build(1, 100.0f, 500.0f, false);
    f.Fill(3);
    world.Advance(1.0 / 60);
    int adds = 0;
    // The listener is added after the fill, so that only the later Add is counted.
    EventBus::GetDispatcher().AddEventListener<GridLayoutEvent>(
        GridLayoutEvent::ADD, EventFunction<GridLayoutEvent>([&](GridLayoutEvent&) { ++adds; }));
    auto first = f.list->Get(0);
    static_cast<TestCell*>(f.grid->ItemRenders()[0])->Invalidate();
    // The same shared object is added again: the list keeps its three entries, but the event is
    // still sent and the cell is bound a second time.
    f.list->Add(first);
    EXPECT_EQ(f.list->Count(), 3);
    EXPECT_EQ(adds, 1);
    world.Advance(1.0 / 60);
    EXPECT_EQ(static_cast<TestCell*>(f.grid->ItemRenders()[0])->binds, 2);
    // A new pointer is a new object, so this one is appended. Its value continues the sequence,
    // which lets the shown cells be compared with a plain range.
    f.list->Add(std::make_shared<int>(3));
    world.Advance(1.0 / 60);
    EXPECT_EQ(f.Shown(), Range(0, 4));
    f.list->Remove(f.list->Get(0));
    world.Advance(1.0 / 60);
    EXPECT_EQ(f.Shown(), Range(1, 4));
}

TEST(OVGridLayout, SelectionWithAndWithoutSwitchOff)
{
    for (bool switchOff : {false, true})
    {
        engine::World world;
        GridFixture f;
        f.Build(1, 100.0f, 500.0f, false, true);
        // The options and callbacks have to be in place before the fill, because filling is what
        // leads to the automatic selection of entry 0.
        f.grid->autoSelectFirst = true;
        f.grid->SetAllowSwitchOff(switchOff);
        std::vector<int> selected, clicked;
        f.grid->onItemSelected = [&](const GridItem& d) {
            selected.push_back(*std::static_pointer_cast<int>(d));
        };
        f.grid->onItemClick = [&](const GridItem& d) {
            clicked.push_back(*std::static_pointer_cast<int>(d));
        };
        f.Fill(3);
        world.Advance(1.0 / 60);
        EXPECT_EQ(selected, std::vector<int>{0});
        auto* cell = f.grid->ItemRenders()[0];
        EXPECT_TRUE(cell->m_bSelect);
        EXPECT_TRUE(cell->GetGameObject().GetComponent<engine::ui::Toggle>()->IsOn());
        cell->onPointerClick(cell);
        EXPECT_EQ(clicked, std::vector<int>{0});
        // The click lands on the entry that is already selected. It clears the selection when
        // switching off is allowed and leaves it alone otherwise, while the click callback runs in
        // both cases.
        EXPECT_EQ(f.grid->SelectedData() == nullptr, switchOff) << "switch off " << switchOff;
        // Selecting another one replaces a single selection.
        f.grid->Select(2);
        EXPECT_EQ(f.grid->SelectedList().size(), 1u);
        EXPECT_EQ(*std::static_pointer_cast<int>(f.grid->SelectedData()), 2);
        // A new list starts with a fresh selection.
        selected.clear();
        f.Fill(2);
        // The world is not advanced after the second fill, so the first entry must be selected
        // during the fill itself.
        EXPECT_EQ(selected, std::vector<int>{0});
        EXPECT_EQ(f.grid->SelectedList().size(), 1u);
    }
}

TEST(OVGridLayout, LongPressFiresOnceAndSuppressesTheClick)
{
    engine::World world;
    GridFixture f;
    f.Build(1, 100.0f, 500.0f, false);
    f.grid->useLongPressEvent = true;
    f.Fill(3);
    world.Advance(1.0 / 60);
    f.grid->SetItemRender(f.grid->itemRender.Get()); // rebuild the cells with the long-press handler
    world.Advance(1.0 / 60);
    int longPresses = 0, clicks = 0;
    f.grid->onItemLongPress = [&](const GridItem&) { ++longPresses; };
    f.grid->onItemClick = [&](const GridItem&) { ++clicks; };
    auto& es = engine::ui::EventSystem::Current();
    // The position is taken after the rebuild, since it must belong to a cell that exists now.
    glm::vec2 at = engine::ui::EventSystem::ScreenCenter(&f.grid->ItemRenders()[0]->GetGameObject());
    es.PointerDown(at);
    world.Advance(0.5);
    EXPECT_EQ(longPresses, 0);
    // The press has now lasted 1.5 seconds. The long press must fire between 0.5 and 1.5 seconds,
    // and holding for one more second must not fire it again.
    world.Advance(1.0);
    EXPECT_EQ(longPresses, 1);
    world.Advance(1.0);
    es.PointerUp(at);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 0);
    // A short press is a click.
    es.PointerDown(at);
    world.Advance(0.2);
    es.PointerUp(at);
    EXPECT_EQ(clicks, 1);
}
