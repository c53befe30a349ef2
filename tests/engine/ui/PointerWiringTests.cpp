#include "engine/core/World.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerWiring.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine::ui;

namespace {

// Records every pointer event the UI sends to its node.
class Recorder : public engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler
{
  public:
    std::string seen;
    void OnPointerDown(PointerEventData&) override { seen += "d"; }
    void OnPointerUp(PointerEventData&) override { seen += "u"; }
    void OnPointerEnter(PointerEventData&) override { seen += "e"; }
};

// A 720 x 1280 screen with a button in its upper half: input y (up) 1040 is UI y (down) 240, so a
// press that forgot to flip y would land on empty screen and one on the empty mirror place would hit.
struct Screen
{
    engine::World world;
    int clicks = 0;
    std::string gestures;
    engine::GameObject* button = nullptr;
    Recorder* recorder = nullptr;

    Screen()
    {
        auto* canvas = engine::GameObject::Create("MainWindow");
        canvas->AddComponent<Canvas>();
        RectTransform::Of(canvas);
        button = engine::GameObject::Create("Buy", canvas);
        auto* rt = RectTransform::Of(button);
        rt->anchoredPosition = {-200, 400};
        rt->sizeDelta = {160, 100};
        button->AddComponent<Image>();
        // Ahead of the button, so that it is the node's handler of down, up and enter.
        recorder = button->AddComponent<Recorder>();
        button->AddComponent<Button>()->onClick.Add(engine::Listener<>([this] { ++clicks; }));
        auto& g = world.Get<engine::Gestures>();
        g.onTouchStart.Add(
            engine::Listener<const engine::Gesture&>([this](const engine::Gesture&) { gestures += "s"; }));
        g.onDragStart.Add(
            engine::Listener<const engine::Gesture&>([this](const engine::Gesture&) { gestures += "D"; }));
        g.onTouchUp.Add(
            engine::Listener<const engine::Gesture&>([this](const engine::Gesture&) { gestures += "u"; }));
        EventSystem::Current();
    }
    engine::Input& In() { return world.Get<engine::Input>(); }
};

} // namespace

TEST(PointerWiring, FlipsYBetweenInputAndUi)
{
    engine::World world;
    EXPECT_EQ(PointerWiring::ToUi(world, {160, 1040}), glm::vec2(160, 240));
    EXPECT_EQ(PointerWiring::FromUi(world, {160, 240}), glm::vec2(160, 1040));
    world.SetScreenSize(1080, 1920);
    EXPECT_EQ(PointerWiring::ToUi(world, {0, 0}), glm::vec2(0, 1920));
}

TEST(PointerWiring, PressOnAButtonClicksItAndMakesNoGesture)
{
    Screen s;
    glm::vec2 at = PointerWiring::FromUi(s.world, EventSystem::ScreenCenter(s.button));
    EXPECT_EQ(at, glm::vec2(160, 1040));
    s.In().TapAt(at.x, at.y);
    s.world.Advance(0.1);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.recorder->seen, "edu");
    EXPECT_EQ(s.gestures, "");

    // A drag that starts on the button stays the UI's, even when it leaves the button.
    s.In().DragPath(at.x, at.y, at.x + 300, at.y - 500, 0.3f);
    s.world.Advance(0.5);
    EXPECT_EQ(s.gestures, "");
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FALSE(s.In().IsPointerDown());
}

TEST(PointerWiring, PressOnEmptyScreenMakesGesturesAndNoUiEvent)
{
    Screen s;
    // The place a missing flip would have sent to the button.
    s.In().TapAt(160, 240);
    s.world.Advance(0.1);
    EXPECT_EQ(s.gestures, "su");
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.recorder->seen, "");
    EXPECT_FALSE(s.In().IsPointerClaimedByUI());

    // A board drag that passes over the button does not click it.
    s.gestures.clear();
    s.In().DragPath(160, 240, 160, 1040, 0.3f);
    s.world.Advance(0.5);
    EXPECT_EQ(s.gestures, "sDu");
    EXPECT_EQ(s.clicks, 0);
}
