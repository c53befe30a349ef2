/*
 * Exercises the UI components by building small object trees under a canvas and sending pointer,
 * text and key events through the event system, as an input layer would. Each test creates a world
 * before any UI object and reads results back from component state or listeners. Screen points
 * have y pointing down and anchored positions have y pointing up, so many expected values depend
 * on that flip. Layout and hit testing come first, then the widgets built on them, then text and
 * fonts.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace engine::ui;

namespace {
// On the default screen this canvas has scale 1 and its centre at (360, 640), which the numbers in
// the tests below rely on.
engine::GameObject* Canvas720()
{
    auto* c = engine::GameObject::Create("MainWindow");
    c->AddComponent<Canvas>();
    RectTransform::Of(c);
    return c;
}
// The position is an offset from the parent's centre, in the parent's units. The Image alone is
// enough to make a box a raycast hit, as the hit tests below show.
engine::GameObject* Box(const char* name, engine::GameObject* parent, glm::vec2 pos, glm::vec2 size)
{
    auto* o = engine::GameObject::Create(name, parent);
    auto* rt = RectTransform::Of(o);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
}
} // namespace

TEST(Canvas, ScalesTheReferenceResolutionToTheScreen)
{
    engine::World world;
    auto* c = Canvas720()->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 1.0f);
    world.SetScreenSize(1080, 1920);
    // Width and height both grow by 1.5 here, so the match setting cannot matter yet.
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 1.5f);
    world.SetScreenSize(1440, 1280); // wider: width alone would give 2, height 1
    c->matchWidthOrHeight = 0.5f;
    // The two ratios are blended by powers, not averaged: 2^0.5 * 1^0.5 is about 1.414, where a
    // plain mean would give 1.5.
    EXPECT_NEAR(c->ScaleFactor(), std::sqrt(2.0f), 1e-5f);
    // The top of the screen is y = 0 but the top of the canvas is its full height.
    EXPECT_EQ(c->ScreenToCanvas({0, 0}).y, c->CanvasSize().y);
}

TEST(RectTransform, AnchorsOffsetsPivotAndScale)
{
    engine::World world;
    auto* canvas = Canvas720();
    auto* panel = engine::GameObject::Create("Panel", canvas);
    auto* rt = RectTransform::Of(panel);
    // With anchors on opposite corners the size follows from the offsets: 720 - 10 - 30 = 680 wide
    // and 1280 - 20 - 40 = 1220 high.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->Size(), glm::vec2(680, 1220));
    EXPECT_EQ(rt->WorldRect().min, glm::vec2(10, 20));
    auto* child = Box("Child", panel, {0, 0}, {100, 50});
    // Scaling doubles the rectangle about its centred pivot, so the centre stays at the panel's
    // corner (10, 20) plus half its size (340, 610).
    child->GetTransform().SetLocalScale(glm::vec3(2.0f));
    Rect r = child->GetComponent<RectTransform>()->WorldRect();
    EXPECT_EQ(r.Size(), glm::vec2(200, 100));
    EXPECT_EQ(r.Center(), glm::vec2(10 + 340, 20 + 610));
}

TEST(EventSystem, TopmostTargetTakesTheClickAndCanvasGroupsBlock)
{
    engine::World world;
    auto* canvas = Canvas720();
    auto* under = Box("Under", canvas, {0, 0}, {200, 200});
    // Created after its sibling, so it lies in front where the two overlap.
    auto* over = Box("Over", canvas, {0, 0}, {100, 100});
    int underClicks = 0, overClicks = 0;
    under->AddComponent<Button>()->onClick.Add(engine::Listener<>([&] { ++underClicks; }));
    over->AddComponent<Button>()->onClick.Add(engine::Listener<>([&] { ++overClicks; }));
    auto& es = EventSystem::Current();
    glm::vec2 centre = EventSystem::ScreenCenter(over);
    EXPECT_EQ(centre, glm::vec2(360, 640));
    EXPECT_TRUE(es.PointerDown(centre));
    EXPECT_TRUE(es.IsPointerClaimed());
    es.PointerUp(centre);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    // The front box stays in place but lets rays through, so the same point now reaches the button
    // behind it.
    over->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    es.PointerDown(centre);
    es.PointerUp(centre);
    EXPECT_EQ(underClicks, 1);
    // A press that moves off before release is no click; a miss is not UI.
    es.PointerDown(centre);
    // This puts the pointer at x = 660, well past the lower button's right edge at 460.
    es.PointerMove(centre + glm::vec2(300, 0));
    es.PointerUp(centre + glm::vec2(300, 0));
    EXPECT_EQ(underClicks, 1);
    EXPECT_FALSE(es.PointerDown({5, 5}));
    EXPECT_FALSE(es.IsPointerOverUI({5, 5}));
}

TEST(EventSystem, TheTopHitIsTheFrontOfAllHitsThroughScalesMasksAndCanvases)
{
    engine::World world;
    auto* canvas = Canvas720();
    auto* panel = Box("Panel", canvas, {0, 0}, {100, 100});
    // The doubled panel reaches 100 from the centre on each side. Its child moves from 30 to 60
    // and grows to 40 wide, so it covers 40 to 80 right of the centre.
    panel->GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto* child = Box("Child", panel, {30, 0}, {20, 20});
    auto* clip = Box("Clip", canvas, {0, 300}, {100, 100});
    clip->AddComponent<Mask>();
    auto* inside = Box("Inside", clip, {0, 0}, {50, 50});
    auto* outside = Box("Outside", clip, {200, 0}, {50, 50});
    auto* hidden = Box("Hidden", canvas, {0, -300}, {100, 100});
    auto* overlay = engine::GameObject::Create("Overlay");
    // The higher sorting order puts this whole canvas in front of the first one.
    overlay->AddComponent<Canvas>()->sortingOrder = 1;
    RectTransform::Of(overlay);
    auto* top = Box("Top", overlay, {0, 0}, {40, 40});
    auto& es = EventSystem::Current();
    // The point is taken while the box is still active and used once it is not.
    glm::vec2 hiddenAt = EventSystem::ScreenCenter(hidden);
    hidden->SetActive(false);
    glm::vec2 centre = EventSystem::ScreenCenter(top);
    struct Case
    {
        const char* what;
        glm::vec2 at;
        engine::GameObject* hit;
    };
    const Case cases[] = {
        {"a later canvas draws over an earlier one", centre, top},
        {"a scaled parent scales its rectangle", centre + glm::vec2(-90, 0), panel},
        {"a child placed in its scaled parent's units", centre + glm::vec2(60, 0), child},
        {"beyond the scaled parent", centre + glm::vec2(0, 110), nullptr},
        {"inside a mask", EventSystem::ScreenCenter(inside), inside},
        {"a child outside its mask is clipped away", EventSystem::ScreenCenter(outside), nullptr},
        {"an inactive subtree", hiddenAt, nullptr},
    };
    // The single hit and the front of the full list must agree, and an empty list must match a
    // null hit.
    for (const auto& c : cases)
    {
        EXPECT_EQ(es.Raycast(c.at), c.hit) << c.what;
        auto all = es.RaycastAll(c.at);
        EXPECT_EQ(all.empty() ? nullptr : all.front(), c.hit) << c.what;
    }
    // The mask clips only when enabled.
    clip->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(es.Raycast(EventSystem::ScreenCenter(outside)), outside);
    // The child starts 40 to the right of this point, so only the overlay box and the panel
    // contain it.
    EXPECT_EQ(es.RaycastAll(EventSystem::ScreenCenter(top)), (std::vector<engine::GameObject*>{top, panel}));
}

TEST(Toggle, GroupKeepsOneOnAndAllowsSwitchOffWhenAsked)
{
    engine::World world;
    auto* canvas = Canvas720();
    auto* group = canvas->AddComponent<ToggleGroup>();
    auto* a = Box("A", canvas, {-200, 0}, {100, 100})->AddComponent<Toggle>();
    auto* b = Box("B", canvas, {200, 0}, {100, 100})->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    // Switching one toggle on switches off the other member of its group.
    b->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());
    auto& es = EventSystem::Current();
    glm::vec2 at = EventSystem::ScreenCenter(&b->GetGameObject());
    es.PointerDown(at);
    es.PointerUp(at);
    // Clicking the toggle that is on would leave the group with none on, so it stays on until
    // allowSwitchOff permits that.
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    es.PointerDown(at);
    es.PointerUp(at);
    EXPECT_FALSE(b->IsOn());
}

TEST(ScrollRect, DragMovesWithinBoundsAndInertiaDecays)
{
    engine::World world;
    auto* canvas = Canvas720();
    auto* view = Box("View", canvas, {0, 0}, {400, 400});
    view->AddComponent<Mask>();
    auto* content = engine::GameObject::Create("Content", view);
    auto* crt = RectTransform::Of(content);
    // Anchored and pivoted at the view's top edge, the content has y = 0 when scrolled to the top,
    // and y grows as it scrolls down.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 1200};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = crt;
    std::vector<glm::vec2> changes;
    scroll->onValueChanged.Add(engine::Listener<glm::vec2>([&](glm::vec2 p) { changes.push_back(p); }));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // The scroll range is 1200 - 400 = 800, so the halfway position is 400. A normalized 1 is the
    // top and 0 the bottom.
    EXPECT_NEAR(crt->anchoredPosition.y, 400.0f, 1e-3f);
    ASSERT_FALSE(changes.empty());
    // Dragging up past the end stops at the bottom.
    auto& es = EventSystem::Current();
    glm::vec2 at = EventSystem::ScreenCenter(view);
    es.PointerDown(at);
    for (int i = 1; i <= 10; ++i)
    {
        world.Step(1.0f / 60);
        // Up on the screen means a smaller y. The ten moves add up to 1000 while only 400 of the
        // range is left, so the position must stop at 0.
        es.PointerMove(at - glm::vec2(0, 100.0f * static_cast<float>(i)));
    }
    es.PointerUp(at - glm::vec2(0, 1000));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    // A flick keeps moving and slows down.
    scroll->SetVerticalNormalizedPosition(1.0f);
    es.PointerDown(at);
    world.Step(1.0f / 60);
    es.PointerMove(at - glm::vec2(0, 20));
    es.PointerUp(at - glm::vec2(0, 20));
    float p0 = scroll->VerticalNormalizedPosition();
    // No pointer is down now, so only inertia can lower the position further.
    world.Advance(0.2);
    float p1 = scroll->VerticalNormalizedPosition();
    EXPECT_LT(p1, p0);
    world.Advance(5.0);
    // The velocity must come to rest at exactly zero, not just close to it.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    // Outside the mask nothing is hit.
    Box("Hidden", content, {0, -1100}, {100, 100});
    // The box's centre is 1100 below the content's centre. Even at full scroll that is 500 below
    // the view's lower edge.
    EXPECT_EQ(es.Raycast(EventSystem::ScreenCenter(content->FindChild("Hidden"))), nullptr);
}

TEST(InputField, TypingBackspaceAndSubmit)
{
    engine::World world;
    auto* canvas = Canvas720();
    auto* node = Box("Name", canvas, {0, 0}, {300, 60});
    auto* field = node->AddComponent<InputField>();
    // The limit counts characters, not bytes: each Chinese character here takes three bytes in
    // UTF-8 but uses one of the six places.
    field->characterLimit = 6;
    std::string submitted;
    field->onSubmit.Add(engine::Listener<const std::string&>([&](const std::string& s) { submitted = s; }));
    auto& es = EventSystem::Current();
    glm::vec2 at = EventSystem::ScreenCenter(node);
    es.PointerDown(at);
    es.PointerUp(at);
    EXPECT_TRUE(field->IsFocused());
    // The newline is dropped and does not count, so c and d fill the last two places and e and f
    // are lost.
    es.TextInput("玩家ab\ncdef");
    EXPECT_EQ(field->text(), "玩家abcd");
    es.KeyBackspace();
    EXPECT_EQ(field->text(), "玩家abc");
    // Submitting hands over the text and ends the focus but keeps the text in the field. The
    // typing that follows has no effect.
    es.KeySubmit();
    EXPECT_EQ(submitted, "玩家abc");
    EXPECT_FALSE(field->IsFocused());
    es.TextInput("x");
    EXPECT_EQ(field->text(), "玩家abc");
}

TEST(Text, MeasuresWithTheFontAndParsesRichText)
{
    engine::World world;
    auto font = Font::Default();
    // Without a real font there are no glyphs to measure, so the test is skipped rather than
    // failed.
    if (font->IsFallback())
    {
        GTEST_SKIP() << "no font at " << Font::FontPath();
    }
    EXPECT_TRUE(font->HasGlyph(U'金'));
    auto* canvas = Canvas720();
    auto* node = engine::GameObject::Create("T", canvas);
    RectTransform::Of(node)->sizeDelta = {1000, 100};
    auto* text = node->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("金币");
    float plain = text->PreferredWidth();
    // The width is the sum of both advances plus the kerning of the pair.
    EXPECT_NEAR(plain, font->Advance(U'金', 20) + font->Advance(U'币', 20) + font->Kerning(U'金', U'币', 20),
                1e-3f);
    text->SetText("<color=#FF0000>金</color><size=40>币</size>");
    auto layout = text->Layout(0);
    // Tags produce no glyphs. This is an assertion because the next lines index the list.
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(layout.glyphs[1].size, 40.0f);
    EXPECT_EQ(text->PlainText(), "金币");
    // A tag the parser does not know stays in the text as plain characters.
    text->SetText("<unknown>x");
    EXPECT_EQ(text->PlainText(), "<unknown>x");
    // Wrapping at a width breaks between words and keeps each line inside it.
    text->SetText("one two three four five six");
    auto wrapped = text->Layout(80);
    EXPECT_GT(wrapped.lineWidths.size(), 1u);
    for (float w : wrapped.lineWidths)
    {
        EXPECT_LE(w, 80.0f);
    }
    EXPECT_FALSE(font->Rasterize(U'金', 20).pixels.empty());
}

TEST(Font, MissingFileFallsBackToFixedAdvances)
{
    engine::LogCapture log;
    // A missing file still yields a usable font. The log capture must exist before this call to
    // catch the message with the path.
    auto font = Font::Load("/nonexistent/font.ttf");
    EXPECT_TRUE(font->IsFallback());
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
    // Fallback advances follow the font size: half of it for the Latin letter, all of it for the
    // Chinese one.
    EXPECT_EQ(font->Advance('a', 20), 10.0f);
    EXPECT_EQ(font->Advance(U'金', 20), 20.0f);
}
