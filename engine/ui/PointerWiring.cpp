#include "engine/ui/PointerWiring.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

namespace {
// Identity of the wiring's listener on Input::onPointer, so that connecting twice keeps one.
const int kPointerTag = 0;
} // namespace

glm::vec2 PointerWiring::ToUi(const World& world, glm::vec2 input)
{
    return {input.x, static_cast<float>(world.ScreenHeight()) - input.y};
}

glm::vec2 PointerWiring::FromUi(const World& world, glm::vec2 ui)
{
    // The flip is its own inverse.
    return ToUi(world, ui);
}

void PointerWiring::Connect(World& world)
{
    Input& input = world.Get<Input>();
    // Both look the event system up on each call rather than holding it: either service may go
    // first when a world is torn down.
    input.uiHitTest = [&world](glm::vec2 p) {
        const EventSystem* es = world.Find<EventSystem>();
        return es && es->IsPointerOverUI(ToUi(world, p));
    };
    input.onPointer.Add(
        Listener<const PointerEvent&>::Tagged(&input, &kPointerTag, [&world](const PointerEvent& e) {
            EventSystem* es = world.Find<EventSystem>();
            if (!es)
            {
                return;
            }
            glm::vec2 at = ToUi(world, e.position);
            switch (e.action)
            {
            case PointerAction::Press:
                es->PointerDown(at);
                break;
            case PointerAction::Move:
                es->PointerMove(at);
                break;
            case PointerAction::Release:
                es->PointerUp(at);
                break;
            }
        }));
}

} // namespace engine::ui
