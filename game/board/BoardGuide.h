#pragma once
// What the board asks of the tutorial, in one place. The guide module sits above the board: it
// fills in the drag step's state here, and the board only reads it.
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class GameObject;
}
class CarParkController;

class BoardGuide
{
  public:
    static BoardGuide& Instance();

    // The first guide is still running (new players).
    static bool IsFirstGuideRunning();
    // The guide's drag step runs: taps on vehicles are ignored meanwhile.
    static bool IsDragStep();

    enum class Drop
    {
        NotTaken, // not the drag step's source: the apron's rules apply
        Done,     // the drop did what the step asks
        Missed,   // taken, but not what the step asks: the vehicle goes back for another try
    };
    // A drop of the drag step's source is the guide's instead of the apron's.
    static Drop TakeDrop(CarParkController& source, engine::GameObject* hit);
    // While a tap step runs, only the step's own object takes a tap: another one showing in its hole
    // (the box of the next slot) does nothing.
    static bool TakesTap(const engine::GameObject& object);

    bool isDrag = false;
    engine::Ref<CarParkController> dragSource;
    std::function<bool(CarParkController& source, engine::GameObject* hit)> onDrop;
    // The tap step's object, none outside a tap step.
    engine::Ref<engine::GameObject> tapObject;
};
