#pragma once
// The vehicle factory and drop scheduler of the board: restores the apron and the track from the
// save, places bought vehicles, drops the free box every 30 s and the high-level boxes owed, and
// starts the track vehicles after loading.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/Controller.h"
#include "game/core/ETimer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CfgHeroAttributemain;
class CarBaseEvent;
class CarParkController;
class ParkItem;
namespace engine {
class Component;
class GameObject;
class SplinePath;
} // namespace engine
namespace Com::Orvane::Core {
class ETimerStatus;
}
namespace Com::Orvane::Scripts::Module::Shop {
class ShopEvent;
}

class InitCarCommand : public Com::Orvane::Core::ControllerCommand
{
  public:
    static constexpr const char* TrackTemplate = "Prefab/Common/Road";
    // Vehicles paid for but not yet placed (no free slot): "level:type" entries joined by ";".
    static constexpr const char* OwedKey = "role_owedhero";

    void Execute(Com::Orvane::Core::IMessage& message) override;

    // The command of the current world (nullptr before the board started).
    static InitCarCommand* Current();

    void InitRoad();
    void InitData();
    CarParkController* OnCreateCar(int level, uint32_t state, uint32_t parkIndex, bool isBox, int boxType,
                                   bool isInit);
    void BuyHero(Com::Orvane::Scripts::Module::Shop::ShopEvent& e);
    void DropBox(const CfgHeroAttributemain* heroData, int type);
    void Breathe();
    void StartBoxFall();
    void LoadingOverHandler(CarBaseEvent& e);
    void FallCarHandle(CarBaseEvent& e);
    void CarNumHandle(CarBaseEvent& e);
    void OnCarNum(int numHero);
    void FallHeroHandler(int count);

    // A weighted pick: the index of the first running sum above a draw of 1..total, else 0.
    static int rand(const std::vector<int>& rate, int total);
    static int PickIndex(const std::vector<int>& rate, int draw);
    // 1..number of free slots.
    static int ParkIndex();
    static uint32_t RandomFreeSlot();

    // Owed vehicles (level, drop type), as saved.
    static std::vector<std::pair<int, int>> Owed();

    engine::Ref<engine::GameObject> m_Road;
    engine::Ref<engine::GameObject> m_goSpline;
    engine::Ref<engine::SplinePath> m_Spline;
    engine::Ref<engine::GameObject> HudText;

  private:
    engine::Routine DropRoutine(const CfgHeroAttributemain* heroData, int type, bool owedAlready);
    engine::Routine BoxFallCountDown();
    engine::Routine OnInitRoad();
    // Places the cars restored onto the track evenly around it, before their staggered start.
    void SpreadRestoredCars();
    // How far along the path the finish line stands.
    float FinishDistance() const;
    // False when the vehicle could not be placed (no slot, no model).
    bool Place(const CfgHeroAttributemain* heroData, int type);
    engine::Component* Host();
    static void SaveOwed(const std::vector<std::pair<int, int>>& owed);
    static void ForgetOwed(int level, int type);
    // Hands the jump prompt its two deliveries: the upper vehicle, or the bought one.
    void OfferUpgrade(const CfgHeroAttributemain* bought, const CfgHeroAttributemain* upper, int type);
    bool m_boxFallRunning = false;
    engine::Ref<Com::Orvane::Core::ETimerStatus> m_breathe;
};
