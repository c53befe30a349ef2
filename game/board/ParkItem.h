#pragma once
// One parking slot of the apron: its id, free or occupied, the two door leaves, the halo and the
// sign shown while its vehicle is out on the track. The hit area answers only while it is free.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>

class CarParkController;

class ParkItem : public engine::Component
{
  public:
    const char* TypeName() const override { return "ParkItem"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    // Finds the doors, adds the halo and the sign.
    void Init(uint32_t id);

    int State() const { return m_State; }
    void SetState(int state);

    void OpenDoor(float seconds);
    void CloseDoor(float seconds);
    void SetHalo(bool active);
    void SetSign(bool active);

    // The parked vehicle in this slot (one not being destroyed), or nullptr.
    CarParkController* Vehicle() const;

    // The door appearance of a vehicle: hidden, doors open, shown after 0.3 s, doors close.
    void OnBuyCarAnim(engine::GameObject* car);

    uint32_t m_ID = 0;
    int m_State = 0;
    engine::Ref<engine::GameObject> m_Left;
    engine::Ref<engine::GameObject> m_Right;
    engine::Ref<engine::GameObject> m_haloEffect;
    engine::Ref<engine::GameObject> m_Paizi;

  private:
    // A bought vehicle falls into its slot upright and settles with a small hop; it is in play
    // throughout, and a drag that picks it up mid-fall takes over its position.
    static void DropIn(engine::GameObject* car);
    engine::Routine DoorAppearance(engine::Ref<engine::GameObject> car);
    float m_leftX = 0.0f;
    float m_rightX = 0.0f;
};
