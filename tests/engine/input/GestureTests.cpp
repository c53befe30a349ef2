/*
 * Scripts pointer input on a scene seen from above and checks what the gesture layer and the
 * handles on objects report. Each test subscribes first, then feeds Input, then advances the world
 * so that the pointer work is played out, and only then reads its records. Screen positions come
 * from projecting world points through the fixture's camera, so the aim follows the objects.
 */
#include "engine/camera/SceneFixture.h"

#include "engine/input/DragHandle.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/TapHandle.h"

using namespace engine;

namespace {
// Logs gestures as pairs of type and picked object name, in order of arrival. The callbacks keep a
// pointer to the Recorder, so it must stay at its address while gestures can still reach it.
struct Recorder
{
    std::vector<std::pair<int, std::string>> seen;
    void Hook(Gestures& g)
    {
        auto rec = [this](const Gesture& e) {
            seen.emplace_back(e.Type(), e.PickedObject() ? e.PickedObject()->Name() : "");
        };
        // The per-frame onTouchDown is not hooked, so type 2 is absent from the expected lists.
        g.onTouchStart.Add(rec);
        g.onTouchUp.Add(rec);
        g.onDragStart.Add(rec);
        g.onDrag.Add(rec);
        g.onDragEnd.Add(rec);
    }
    std::vector<int> Types() const
    {
        std::vector<int> t;
        for (auto& s : seen)
        {
            t.push_back(s.first);
        }
        return t;
    }
};
} // namespace

class GroundFixture : public SceneFixture
{
  protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Looking down at the ground from above, as the board camera does.
        camObject->GetTransform().SetPosition({0, 30, 0});
        camObject->GetTransform().SetEulerAngles({90, 0, 0});
    }
    // Drops the depth of the projected point. The result holds only for the camera pose at the
    // time of the call.
    glm::vec2 ScreenOf(glm::vec3 p) { return glm::vec2(camera->WorldToScreenPoint(p)); }
};

TEST_F(GroundFixture, TapAndDragGiveTheGestureSequenceWithTheObjectUnderTheFinger)
{
    auto* car = Box("car", {0, 0, 0}, {2, 1, 2});
    Recorder rec;
    rec.Hook(world.Get<Gestures>());
    int taps = 0;
    car->AddComponent<TapHandle>()->onTap.Add([&](const Gesture&) { ++taps; });
    auto& input = world.Get<Input>();

    glm::vec2 at = ScreenOf({0, 0, 0});
    input.TapAt(at.x, at.y);
    world.Advance(0.1);
    EXPECT_EQ(rec.Types(), (std::vector<int>{1, 3}));
    EXPECT_EQ(rec.seen[0].second, "car");
    EXPECT_EQ(taps, 1);

    rec.seen.clear();
    glm::vec2 to = ScreenOf({10, 0, 5});
    input.DragPath(at.x, at.y, to.x, to.y, 0.5f);
    world.Advance(1.0);
    auto types = rec.Types();
    // Stops here if the list is too short for the indexing below: a touch start, a drag start, at
    // least one drag, a drag end and a touch up make five.
    ASSERT_GE(types.size(), 5u);
    EXPECT_EQ(types.front(), 1);
    EXPECT_EQ(types[1], 9);
    EXPECT_EQ(rec.seen[1].second, "car"); // the drag start names what it started on
    EXPECT_EQ(types[types.size() - 2], 11);
    EXPECT_EQ(types.back(), 3);
    EXPECT_EQ(taps, 1); // a drag is no tap
}

TEST_F(GroundFixture, TouchDownRepeatsEveryFrameWhileHeld)
{
    int downs = 0;
    world.Get<Gestures>().onTouchDown.Add([&](const Gesture& g) {
        EXPECT_EQ(g.Type(), 2);
        ++downs;
    });
    auto& input = world.Get<Input>();
    input.Press(100, 100);
    world.Advance(10.0 / 60.0);
    input.Release();
    // Ten more frames after the release must add nothing to the ten counted while held.
    world.Advance(10.0 / 60.0);
    EXPECT_EQ(downs, 10);
}

TEST_F(GroundFixture, DragHandleMovesTheObjectInTheGroundPlaneUnderTheFinger)
{
    auto* car = Box("car", {0, 2, 0}, {2, 1, 2});
    auto* drag = car->AddComponent<DragHandle>();
    std::vector<int> seen;
    drag->onDragStart.Add([&](const Gesture& g) { seen.push_back(g.Type()); });
    drag->onDragEnd.Add([&](const Gesture& g) { seen.push_back(g.Type()); });
    int moves = 0;
    drag->onDrag.Add([&](const Gesture&) { ++moves; });

    // Grab the car off-centre: that point stays under the finger.
    glm::vec2 grab = ScreenOf({0.5f, 2, 0.5f});
    // The grab is 0.5 off the car's centre in x and z, and that offset is kept: 8.5 - 0.5 gives x
    // = 8, -3.5 - 0.5 gives z = -4, and y stays 2.
    glm::vec2 drop = ScreenOf({8.5f, 2, -3.5f});
    world.Get<Input>().DragPath(grab.x, grab.y, drop.x, drop.y, 0.3f);
    world.Advance(0.6);
    glm::vec3 p = car->GetTransform().Position();
    EXPECT_NEAR(p.x, 8.0f, 1e-2f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, -4.0f, 1e-2f);
    EXPECT_EQ(seen, (std::vector<int>{9, 11}));
    EXPECT_GT(moves, 5);

    // A drag that starts elsewhere leaves the car alone.
    glm::vec2 empty = ScreenOf({-10, 2, 10});
    world.Get<Input>().DragPath(empty.x, empty.y, grab.x, grab.y, 0.2f);
    world.Advance(0.5);
    EXPECT_NEAR(car->GetTransform().Position().x, 8.0f, 1e-2f);
}

TEST_F(GroundFixture, APointerTheUITakesNeverReachesTheGestures)
{
    Box("car", {0, 0, 0}, {2, 1, 2});
    Recorder rec;
    rec.Hook(world.Get<Gestures>());
    auto& input = world.Get<Input>();
    input.uiHitTest = [](glm::vec2 p) { return p.y > 1000.0f; };
    int raw = 0;
    input.onPointer.Add([&](const PointerEvent&) { ++raw; });
    input.DragPath(100, 1100, 300, 1200, 0.2f);
    world.Advance(0.5);
    EXPECT_TRUE(rec.seen.empty());
    // The raw pointer events still arrive; only the gestures are held back.
    EXPECT_GT(raw, 2);

    // Claimed in the middle of a drag: the drag stops without a drag end.
    input.uiHitTest = nullptr;
    input.Press(100, 100);
    input.Move(200, 200);
    world.Advance(1.0 / 60.0);
    // The frame before this has already given types 1, 9 and 10. The move and release after the
    // claim add neither a drag end (11) nor a touch up (3).
    input.ClaimPointer();
    input.Move(300, 300);
    input.Release();
    world.Advance(2.0 / 60.0);
    EXPECT_EQ(rec.Types(), (std::vector<int>{1, 9, 10}));
}
