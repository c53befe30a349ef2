#pragma once
// How many frames the track lets a fast-forward take as one (World::StepFrames) without changing
// a lap. Path followers move frame by frame inside such a step, but the finish trigger sees the
// vehicles only at the fixed steps, which all run at the start of the long frame. So a long frame
// must end on the frame at which a vehicle first touches the finish (the next fixed step then
// pays the lap, as it would frame by frame), and a vehicle on the finish must be seen off it
// before its next lap. Each vehicle's frames ahead are predicted with the follower's own
// arithmetic; whether it touches the finish is the collider test of the physics, run on the
// vehicle placed where it will be.
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CarRoadController;
class CarScoreCommon;
class DriftingPoint;
namespace engine {
class Collider;
}

class TrackFastForward
{
  public:
    // At most `frames` frames of `frameDelta` scaled seconds: the most the track allows from now.
    // 1 when the track cannot be predicted (a drift marker that changes the speed).
    int FramesAllowed(int frames, float frameDelta);

  private:
    // Distance ranges along the path where a vehicle of a level touches the finish (a coarse scan,
    // refined by the exact test near their edges).
    using Ranges = std::vector<std::pair<float, float>>;
    const Ranges& TouchRanges(CarRoadController& car);
    bool Touches(CarRoadController& car, const Ranges& ranges, float distance);
    bool TouchesExactly(CarRoadController& car, float distance);

    std::map<int, Ranges> m_ranges;
    engine::Ref<engine::GameObject> m_road;
    // What the last walk of the track found, and the scene's active serial it was made at.
    std::vector<engine::Ref<CarRoadController>> m_cars;
    std::vector<engine::Ref<DriftingPoint>> m_markers;
    engine::Ref<CarScoreCommon> m_finishFound;
    bool m_hasFinish = false;
    uint64_t m_walkSerial = 0;
    const engine::GameObject* m_walkRoad = nullptr;
    // Of this call of FramesAllowed only.
    engine::Collider* m_finish = nullptr;
};
