#pragma once
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// The gesture kinds, numbered as the game reads them.
enum class GestureType
{
    TouchStart = 1,
    TouchDown = 2,
    TouchUp = 3,
    DragStart = 9,
    Drag = 10,
    DragEnd = 11,
    Tap = 20
};

// One gesture notification. Positions are screen pixels (origin bottom left, y up).
struct Gesture
{
    GestureType type = GestureType::TouchStart;
    glm::vec2 position{0.0f};
    // Where the finger went down.
    glm::vec2 startPosition{0.0f};
    // Movement since the previous notification of this touch.
    glm::vec2 deltaPosition{0.0f};
    // Seconds since the finger went down.
    float elapsed = 0.0f;
    // The object under the finger at `position` (the collider's object hit first from the main camera).
    Ref<GameObject> pickedObject;

    int Type() const { return static_cast<int>(type); }
    GameObject* PickedObject() const { return pickedObject.Get(); }
};

} // namespace engine
