#pragma once
// The two drones over the apron, on one flight path under "UAVRoad". The gift drone flies every 30
// seconds once the player has reached vehicle level 6; a touch on it stops it and opens the gift
// window. On first reaching level 5 the tutorial drone flies in instead, waits over the apron at the
// path's second point and is taken by the drone guide's tap.
#include "engine/core/Object.h"
#include "engine/input/Gesture.h"
#include "game/core/Controller.h"

namespace engine {
class AudioSource;
class GameObject;
class SplineFollower;
class SplinePath;
} // namespace engine

namespace Com::Orvane::Core {
class ETimerStatus;
}

namespace Com::Orvane::Scripts::Module::UAV {

class UAVCommand : public Core::ControllerCommand
{
  public:
    static constexpr const char* RoadName = "UAVRoad";
    static constexpr const char* PathTemplate = "Prefab/Common/UAV";
    static constexpr const char* GiftDroneName = "wurenji";
    static constexpr const char* GuideDroneName = "UAVModel";
    static constexpr const char* LayerName = "UAV";
    // The drones' hit-test layer, named when the command starts.
    static constexpr int Layer = 14;
    static constexpr float Speed = 10.0f;
    static constexpr float FlightInterval = 30.0f;
    static constexpr int GiftLevel = 6;
    static constexpr int GuideLevel = 5;
    static constexpr int IdleGestureSeconds = 6;

    // The command of this run, or none before the board has started.
    static UAVCommand* Running();

    void Execute(Core::IMessage& message) override;

    void OnCreateRoad();
    void OnCreateUAV();
    void OnLoopFunc();
    void OnUAVClick(const engine::Gesture& gesture);
    void SystemUnlockHandler(int level);
    void CreateGuideUAV();
    // A control point passed by the tutorial drone.
    void OnClickCubeItem(int index);

    engine::SplineFollower* GiftFollower() const;
    // The tutorial drone while it exists (it goes with its tap).
    engine::SplineFollower* GuideFollower() const;
    // The drone a player can tap now: the tutorial drone while it is out, else the gift drone in
    // flight; none otherwise.
    engine::GameObject* FlyingDrone() const;

  private:
    void IdleTick();
    void ShowGiftDrone(bool shown);
    // The tutorial drone takes off once its guide is the one on screen (or no guide runs to show it).
    void FlyGuideUAVWhenItsGuideShows();

    engine::Ref<engine::GameObject> m_Road;
    engine::Ref<engine::GameObject> m_goSpline;
    engine::Ref<engine::SplinePath> m_Spline;
    engine::Ref<engine::SplineFollower> m_sc;
    engine::Ref<engine::SplineFollower> m_GuideSC;
    bool m_isGuide = false;
    // The tutorial drone flies once a run, and only on a real change to level 5.
    bool m_guideFlown = false;
    // The tutorial drone waits for its guide, queued behind another one.
    bool m_guideWaiting = false;
    int m_lastLevel = 0;
    int m_AnimationTime = IdleGestureSeconds;
    bool m_gesturesOver = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<Core::ETimerStatus> m_TimerStatus;
    engine::Ref<Core::ETimerStatus> m_idleTimer;
};

} // namespace Com::Orvane::Scripts::Module::UAV
