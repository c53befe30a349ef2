#include "game/board/TrackFastForward.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/board/CarRoadController.h"
#include "game/board/CarScoreCommon.h"
#include "game/board/DriftingPoint.h"
#include "game/config/CfgHeroAttributemain.h"

#include <algorithm>

namespace {

// Path units between the scan's samples, and how near an edge of a scanned range the exact test
// takes over: well over a sample, so the scan can never misplace an edge past it.
constexpr float kScanStep = 0.25f;
constexpr float kEdgeGuard = 1.0f;

engine::Collider* FinishCollider(CarScoreCommon* finish)
{
    if (!finish || !finish->GetGameObject().ActiveInHierarchy())
    {
        return nullptr;
    }
    auto* collider = finish->GetGameObject().GetComponent<engine::Collider>();
    return collider && collider->IsActiveAndEnabled() && collider->IsTrigger() ? collider : nullptr;
}

} // namespace

bool TrackFastForward::TouchesExactly(CarRoadController& car, float distance)
{
    auto* follower = car.Follower();
    auto* collider = car.GetGameObject().GetComponent<engine::Collider>();
    engine::Collider* finish = m_finish;
    if (!follower || !collider || !finish)
    {
        return false;
    }
    // The vehicle is put where it will be, tested as the physics tests it, and put back.
    float now = follower->Distance();
    follower->SetDistance(distance);
    bool touches = collider->Bounds().Overlaps(finish->Bounds());
    follower->SetDistance(now);
    return touches;
}

const TrackFastForward::Ranges& TrackFastForward::TouchRanges(CarRoadController& car)
{
    int level = car.heroData ? car.heroData->id : 0;
    auto it = m_ranges.find(level);
    if (it != m_ranges.end())
    {
        return it->second;
    }
    Ranges ranges;
    auto* path = car.Follower() ? car.Follower()->Path() : nullptr;
    float len = path ? path->Length() : 0.0f;
    bool inside = false;
    for (float d = 0.0f; d < len; d += kScanStep)
    {
        bool touches = TouchesExactly(car, d);
        if (touches && !inside)
        {
            ranges.emplace_back(d, len);
        }
        else if (!touches && inside)
        {
            ranges.back().second = d;
        }
        inside = touches;
    }
    return m_ranges.emplace(level, std::move(ranges)).first->second;
}

bool TrackFastForward::Touches(CarRoadController& car, const Ranges& ranges, float distance)
{
    for (const auto& [from, to] : ranges)
    {
        if (distance > from - kEdgeGuard && distance < to + kEdgeGuard)
        {
            if (distance > from + kEdgeGuard && distance < to - kEdgeGuard)
            {
                return true;
            }
            return TouchesExactly(car, distance);
        }
    }
    return false;
}

int TrackFastForward::FramesAllowed(int frames, float frameDelta)
{
    if (frames <= 1)
    {
        return frames;
    }
    // The track's root is looked up once: a search of the whole scene costs more than the frames.
    if (!m_road)
    {
        m_road = engine::GameObject::Find("Road");
    }
    engine::GameObject* road = m_road.Get();
    if (!road)
    {
        return frames;
    }
    // One walk of the track's tree finds the markers, the finish and the vehicles, in the order and
    // with the filters (active objects, components not being destroyed) of a search for each. What
    // it found is kept while nobody on the scene was activated, deactivated, added or moved.
    uint64_t serial = road->GetWorld().GetScene().ActiveSerial();
    bool kept = serial == m_walkSerial && m_walkRoad == road &&
                std::all_of(m_cars.begin(), m_cars.end(), [](const auto& car) { return bool(car); }) &&
                std::all_of(m_markers.begin(), m_markers.end(), [](const auto& m) { return bool(m); }) &&
                bool(m_finishFound) == m_hasFinish;
    if (!kept)
    {
        m_cars.clear();
        m_markers.clear();
        CarScoreCommon* found = nullptr;
        for (auto* component : road->GetComponentsInChildren<engine::Component>())
        {
            if (auto* marker = engine::GameObject::As<DriftingPoint>(component))
            {
                m_markers.emplace_back(marker);
            }
            else if (auto* car = engine::GameObject::As<CarRoadController>(component))
            {
                m_cars.emplace_back(car);
            }
            else if (!found)
            {
                found = engine::GameObject::As<CarScoreCommon>(component);
            }
        }
        m_finishFound = found;
        m_hasFinish = found != nullptr;
        m_walkSerial = serial;
        m_walkRoad = road;
    }
    // A drift marker that changes the speed makes the laps depend on every marker passed: only
    // frame-by-frame play gets those right.
    bool speedMarker = std::any_of(m_markers.begin(), m_markers.end(),
                                   [](const auto& marker) { return marker->m_Speed != 1.0f; });
    CarScoreCommon* finish = m_finishFound.Get();
    if (speedMarker)
    {
        return 1;
    }
    m_finish = FinishCollider(finish);
    if (!m_finish)
    {
        return frames;
    }
    int allowed = frames;
    for (const auto& ref : m_cars)
    {
        CarRoadController* car = ref.Get();
        auto* follower = car->Follower();
        auto* path = follower ? follower->Path() : nullptr;
        if (!car->heroData || !follower || !path || !path->IsValid() || !follower->IsActiveAndEnabled() ||
            !follower->IsPlaying() || follower->Speed() <= 0.0f)
        {
            continue;
        }
        if (!path->Closed() || follower->Speed() != car->m_speed)
        {
            return 1;
        }
        const Ranges& ranges = TouchRanges(*car);
        float len = path->Length();
        float speed = follower->Speed();
        float d = follower->Distance();
        bool onFinish = Touches(*car, ranges, d);
        bool leftFinish = !onFinish;
        for (int k = 1; k <= allowed; ++k)
        {
            d = engine::SplineFollower::ClosedDistanceAfter(d, speed, frameDelta, len);
            bool touches = Touches(*car, ranges, d);
            if (onFinish && !leftFinish)
            {
                leftFinish = !touches;
                continue;
            }
            if (touches)
            {
                // A vehicle coming onto the finish: the long frame ends on the frame it arrives.
                // One that was on it must also be seen off it by a fixed step first: it stops
                // three frames short of its next arrival.
                allowed = onFinish ? std::max(1, k - 3) : k;
                break;
            }
        }
    }
    return allowed;
}
