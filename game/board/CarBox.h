#pragma once
// A drop box standing in a slot over its hidden vehicle: a tap (or, for most kinds, 5.5 s) opens it.
#include "engine/input/Gesture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class ParkItem;

class CarBox final : public engine::Component
{
  public:
    // Box kinds: 0 free box, 1 shop box, 2 high-level box, 10 tutorial box (opened only by a tap).
    static const char* ModelName(int type);

    const char* TypeName() const override { return "CarBox"; }
    bool WantsUpdate() const override { return false; }

    // Builds the box of `type` over `car` in `slot` and starts its appearance.
    static CarBox* Drop(engine::GameObject* car, ParkItem* slot, int type);
    void Open();
    bool IsOpen() const { return m_open; }

    int type = 0;
    engine::Ref<engine::GameObject> car;
    engine::Ref<ParkItem> slot;

  private:
    void OnTap(const engine::Gesture& g);
    static engine::Routine Appear(engine::Ref<CarBox> box);
    static engine::Routine Reveal(engine::Ref<CarBox> box);
    bool m_open = false;
};
