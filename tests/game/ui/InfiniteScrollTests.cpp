/*
 * Checks an endless strip of items against numbers worked out by hand: where the items sit, how
 * many strips cover the area and where the holder stands after a given time. Strip builds a small
 * canvas tree and sets up the area; a test then calls SetItemList, which fills the strip from the
 * template and hangs it with its copies under one moving holder, and steps the world to move that
 * holder. The static Positions and CopyCount are tested without a world.
 */
#include "TestTypes.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/InfiniteScrollArea.h"
#include "game/ui/InfiniteScrollItem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Com::Orvane::Core;
using engine::ui::RectTransform;

namespace {

class LabelItem : public InfiniteScrollItem
{
  public:
    const char* TypeName() const override { return "LabelItem"; }
    std::string shown;
    // any_cast throws std::bad_any_cast unless the value holds exactly a std::string, so Names()
    // must store strings, not char pointers.
    void SetData(const std::any& data) override { shown = std::any_cast<std::string>(data); }
};

// An area of the given width with a strip holding an inactive item template, as a view holds it.
struct Strip
{
    engine::World world;
    InfiniteScrollArea* area = nullptr;

    // The nodes are created without naming a world, so the world member has to exist before this
    // body runs. With withContent false the holder node is still built but area->content stays
    // unset, the case SetItemList rejects.
    explicit Strip(float width, MoveType type = MoveType::ToLeft, bool withContent = true)
    {
        auto* canvas = engine::GameObject::Create("MainWindow");
        canvas->AddComponent<engine::ui::Canvas>();
        RectTransform::Of(canvas);
        auto* node = engine::GameObject::Create("Rewards", canvas);
        RectTransform::Of(node)->sizeDelta = {width, 150};
        area = node->AddComponent<InfiniteScrollArea>();
        // Width plus distance gives a pitch of 120, so three items make a strip of 360 and four
        // one of 480. At speed 60 a strip of 360 takes 6 s to pass.
        area->itemWidth = 100;
        area->itemDistance = 20;
        area->moveSpeed = 60;
        area->moveType = type;
        auto* holder = engine::GameObject::Create("Content", node);
        RectTransform::Of(holder);
        auto* templ = engine::GameObject::Create("Item", holder);
        RectTransform::Of(templ)->sizeDelta = {100, 100};
        templ->AddComponent<LabelItem>();
        area->itemTemplate = templ;
        if (withContent)
        {
            area->content = holder;
        }
    }
    static std::vector<std::any> Names(int n)
    {
        std::vector<std::any> out;
        for (int i = 0; i < n; ++i)
        {
            out.emplace_back("r" + std::to_string(i));
        }
        return out;
    }
    // Valid only once SetItemList has built the holder; for an empty list contentPoolRect stays
    // unset.
    float HolderX() const { return area->contentPoolRect->anchoredPosition.x; }
};

} // namespace

void RegisterInfiniteScrollTestTypes()
{
    engine::ComponentRegistry::Register<LabelItem>("LabelItem");
}

TEST(InfiniteScrollArea, PositionsAlternateFromTheCentre)
{
    struct Case
    {
        int count;
        std::vector<float> x;
    };
    // An odd count puts the first item at 0, an even one puts the first two half a pitch to either
    // side; later pairs step out by 120.
    for (const Case& c : {Case{1, {0}}, Case{3, {0, -120, 120}}, Case{4, {-60, 60, -180, 180}},
                          Case{5, {0, -120, 120, -240, 240}}, Case{0, {}}})
    {
        EXPECT_EQ(InfiniteScrollArea::Positions(c.count, 100, 20), c.x) << c.count << " items";
    }
}

TEST(InfiniteScrollArea, CopiesCoverTheArea)
{
    struct Case
    {
        float total, content;
        int copies;
    };
    // The count is total / content rounded up: 700 / 360 gives 2, an exact 720 / 240 stays 3, and
    // 361 over 360 already needs 2.
    for (const Case& c : {Case{700, 360, 2}, Case{360, 360, 1}, Case{300, 360, 1}, Case{361, 360, 2},
                          Case{1000, 240, 5}, Case{720, 240, 3}})
    {
        EXPECT_EQ(InfiniteScrollArea::CopyCount(c.total, c.content), c.copies)
            << c.total << " over " << c.content;
    }
}

TEST(InfiniteScrollArea, ItemsAndStripCopiesArePlacedForEachDirection)
{
    for (MoveType type : {MoveType::ToLeft, MoveType::ToRight})
    {
        Strip s(700, type);
        s.area->SetItemList(Strip::Names(3));
        ASSERT_EQ(s.area->items.size(), 3u);
        EXPECT_FALSE(s.area->itemTemplate->ActiveSelf());
        for (size_t i = 0; i < 3; ++i)
        {
            // The cast holds because the template carries a LabelItem. Data keep the list order
            // while positions alternate, so r0 is in the middle, r1 left and r2 right.
            auto* item = static_cast<LabelItem*>(s.area->items[i].Get());
            EXPECT_EQ(item->shown, "r" + std::to_string(i));
            EXPECT_TRUE(item->GetGameObject().ActiveSelf());
            EXPECT_EQ(item->GetGameObject().Name(), "Item");
            EXPECT_EQ(RectTransform::Of(&item->GetGameObject())->anchoredPosition,
                      glm::vec2(s.area->positions[i], 0));
        }
        EXPECT_FLOAT_EQ(s.area->contentWidth, 360);
        EXPECT_FLOAT_EQ(s.area->totalWidth, 700);
        EXPECT_FLOAT_EQ(s.area->rectContent->Size().x, 360);
        // The strip and two copies under the moving holder, side by side.
        engine::GameObject* holder = &s.area->contentPoolRect->GetGameObject();
        EXPECT_EQ(holder->Name(), "contentPool");
        ASSERT_EQ(s.area->contentPool.size(), 3u);
        EXPECT_EQ(s.area->contentPool[0].Get(), s.area->content.Get());
        float sign = type == MoveType::ToLeft ? 1.0f : -1.0f;
        for (size_t k = 0; k < 3; ++k)
        {
            engine::GameObject* strip = s.area->contentPool[k].Get();
            EXPECT_EQ(strip->Parent(), holder);
            // Half the area is 350, so the centres are -170, 190 and 550. The first strip starts
            // flush with the left edge at -350, and the third lies ready to fill the gap as the
            // holder slides by 360. Moving right mirrors the signs.
            float x = (static_cast<float>(k) + 0.5f) * 360.0f - 350.0f;
            EXPECT_FLOAT_EQ(RectTransform::Of(strip)->anchoredPosition.x, sign * x) << k;
        }
        // Each copy carries the items, with their data.
        engine::GameObject* copy = s.area->contentPool[2].Get();
        int shown = 0;
        for (size_t c = 0; c < copy->ChildCount(); ++c)
        {
            if (auto* item = copy->Child(c)->GetComponent<LabelItem>(); item && copy->Child(c)->ActiveSelf())
            {
                EXPECT_EQ(item->shown, "r" + std::to_string(shown));
                ++shown;
            }
        }
        EXPECT_EQ(shown, 3);
    }
}

TEST(InfiniteScrollArea, HolderSlidesOneStripAndJumpsBack)
{
    Strip s(700);
    s.area->SetItemList(Strip::Names(3));
    EXPECT_FLOAT_EQ(s.area->startPos, 0);
    EXPECT_FLOAT_EQ(s.area->endPos, -360);
    // 60 units a second: 5 s reach -300, 6 s the end, and the motion goes on from the start.
    s.world.Advance(5.0, 0.02f);
    EXPECT_NEAR(s.HolderX(), -300, 0.5);
    s.world.Advance(2.0, 0.02f);
    EXPECT_NEAR(s.HolderX(), -60, 0.5);
    for (int i = 0; i < 2000; ++i)
    {
        // 2000 steps are 40 s, more than six full passes, so the jump back is checked for
        // overshoot several times.
        s.world.Step(0.02f);
        ASSERT_LE(s.HolderX(), 0.0f);
        ASSERT_GE(s.HolderX(), -360.0f);
    }

    // Other bounds: from where it is to the new end, then from the new start.
    Strip r(700, MoveType::ToRight);
    r.area->SetItemList(Strip::Names(3));
    EXPECT_FLOAT_EQ(r.area->endPos, 360);
    r.world.Advance(1.0, 0.02f);
    EXPECT_NEAR(r.HolderX(), 60, 0.5);
    // From 60 to the new end 120 takes 1 s, so 0.5 s reaches 90. The next 1.5 s spend 0.5 s
    // getting to 120 and 1 s going on from -100, which gives -40.
    r.area->ExecuteMove(-100, 120);
    r.world.Advance(0.5, 0.02f);
    EXPECT_NEAR(r.HolderX(), 90, 0.5);
    r.world.Advance(1.5, 0.02f);
    EXPECT_NEAR(r.HolderX(), -40, 0.5);
    r.area->ResetToStart();
    EXPECT_FLOAT_EQ(r.HolderX(), -100);
}

TEST(InfiniteScrollArea, ANewListReplacesTheOldOne)
{
    Strip s(700);
    s.area->SetItemList(Strip::Names(3));
    s.world.Advance(1.0, 0.02f);
    // The holder is at about -60 by now; the new list must start again from 0, hence -1.2 after
    // one step of 0.02 s at speed 60.
    s.area->SetItemList(Strip::Names(4));
    s.world.Advance(0.02, 0.02f);
    // Only the new items remain in the strip (plus the hidden template); one holder; copies for 480.
    size_t active = 0;
    for (size_t c = 0; c < s.area->content->ChildCount(); ++c)
    {
        active += s.area->content->Child(c)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 4u);
    EXPECT_EQ(s.area->items.size(), 4u);
    EXPECT_EQ(s.area->contentPool.size(), 3u);
    EXPECT_EQ(s.area->contentPoolRect->GetGameObject().ChildCount(), 3u);
    size_t holders = 0;
    for (size_t c = 0; c < s.area->GetGameObject().ChildCount(); ++c)
    {
        holders += s.area->GetGameObject().Child(c)->Name() == "contentPool" ? 1 : 0;
    }
    EXPECT_EQ(holders, 1u);
    EXPECT_NEAR(s.HolderX(), -1.2, 0.01);
}

TEST(InfiniteScrollArea, MissingStripOrTemplateOrItems)
{
    {
        // No strip: an error before anything is built.
        Strip s(700, MoveType::ToLeft, false);
        try
        {
            s.area->SetItemList(Strip::Names(2));
            // Reached only when SetItemList does not throw; without it the test would pass
            // silently.
            ADD_FAILURE() << "expected an error";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "content 不能为空！");
        }
        EXPECT_TRUE(s.area->items.empty());
        EXPECT_FALSE(s.area->contentPoolRect);
    }
    {
        // No template: the strip stays empty.
        Strip s(700);
        s.area->itemTemplate = nullptr;
        s.area->SetItemList(Strip::Names(3));
        EXPECT_TRUE(s.area->items.empty());
        EXPECT_EQ(s.area->content->ChildCount(), 1u); // the template, still where it was
    }
    {
        // No items: nothing to cover and nothing to move.
        Strip s(700);
        s.area->SetItemList({});
        EXPECT_TRUE(s.area->contentPool.empty());
        s.world.Advance(1.0, 0.02f);
        EXPECT_FALSE(s.area->contentPoolRect);
    }
}
