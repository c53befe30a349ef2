#pragma once
// A vehicle parked on the apron: taps send it out or call it back, drags merge, swap, move or sell
// it. Every change of its slot is saved at once.
#include "engine/core/Object.h"
#include "engine/input/Gesture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>

class CfgHeroAttributemain;
class CarRoadController;
class ParkItem;
namespace engine {
class SplinePath;
class TapHandle;
class DragHandle;
} // namespace engine

class CarParkController final : public engine::Component
{
  public:
    static constexpr const char* HeroFolder = "Prefab/Zorv_Modle/Hero/";
    // The tint of a parked vehicle while its twin races.
    static constexpr glm::vec4 RacingTint{0.92f, 0.95f, 1.0f, 0.4f};

    const char* TypeName() const override { return "CarParkController"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    void OnHeroCreate(const CfgHeroAttributemain* data, engine::SplinePath* cs, uint32_t heroState,
                      uint32_t parkLot, bool isHecheng, bool isInit);
    void OnReset(bool isInit);
    void OnTouchUp(const engine::Gesture& gesture);
    void Busy();
    void OnTabEnable(const engine::Gesture& gesture);
    void Dragging(const engine::Gesture& gesture);
    void DragEnable(const engine::Gesture& gesture);
    void Compound(CarParkController* carPart);
    void LightSameTypeCar(bool active);
    void CarDestroy();
    void ChangeRender(engine::GameObject* go, uint32_t state);
    engine::GameObject* OnCheckHero(glm::vec2 position);
    void CreateRoadCar(engine::SplinePath* spline, bool isInit);
    void OnAnimationEnable();

    ParkItem* Slot() const;
    // Back to the middle of its slot.
    void BackToSlot();
    bool IsRecalling() const { return m_recalling; }
    // On the apron and free to be dragged, merged or sent out: not racing, not being called back.
    bool IsParked() const { return carState == 0 && !m_recalling; }

    uint32_t IdPark = 0;
    uint32_t carState = 0;
    const CfgHeroAttributemain* heroData = nullptr;
    engine::Ref<engine::SplinePath> m_Spline;
    engine::Ref<CarRoadController> carRoad;
    glm::vec2 m_ClickPosition{0.0f};
    bool dragging = false;
    engine::Ref<engine::GameObject> effectAppear;
    engine::Ref<engine::DragHandle> DRAG;
    engine::Ref<engine::TapHandle> TAP;

    // Merges every pair of same-level vehicles parked on the apron once, in slot order (the vehicles a
    // merge makes are not merged again); the number of merges. Nothing merges during the first guide.
    static int MergeEveryPair();

    // Model of a vehicle level, loaded under parent; nullptr when it cannot be loaded.
    static engine::GameObject* LoadModel(const CfgHeroAttributemain& data, engine::GameObject* parent);

  private:
    void Recall();
    void Swap(CarParkController* target);
    void MoveTo(ParkItem* slot);
    void Sell();
    bool m_recalling = false;
    // The current touch went down on this vehicle; m_ClickPosition is only its start while it is set.
    bool m_touchBegan = false;
};
