#pragma once
// Joins the world's one pointer stream (engine::Input) to the UI event system, so that whatever
// feeds pointers (the backend, a test, the console) reaches the UI first and the board's gestures
// only when the UI did not take the touch.
//
// Coordinates: engine::Input, cameras and gestures use screen pixels with the origin at the bottom
// left and y up; the event system and everything below it (PointerEventData, Canvas::ScreenToCanvas,
// EventSystem::ScreenCenter) use the origin at the top left and y down. ToUi/FromUi below are the only
// place where one becomes the other: y' = screen height - y.
#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace engine::ui {

class PointerWiring
{
  public:
    // Sets the world's Input::uiHitTest and subscribes to Input::onPointer; connecting again changes
    // nothing. The event system connects itself when it is made.
    static void Connect(World& world);

    // Input (bottom-left origin) to event system (top-left origin), and back.
    static glm::vec2 ToUi(const World& world, glm::vec2 input);
    static glm::vec2 FromUi(const World& world, glm::vec2 ui);
};

} // namespace engine::ui
