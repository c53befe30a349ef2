/*
 * Changes how a track vehicle looks and how fast it goes as it passes this marker. SpeedHandler
 * stores whether drifting is on, and OnTriggerEnter reads that to turn the vehicle's "Drift" child
 * and switch its effects, or to straighten it and hide them. The new speed is set last, from the
 * vehicle's m_speed and this marker's factor.
 */
#include "game/board/DriftingPoint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tweens.h"
#include "game/board/CarParkController.h"
#include "game/board/CarRoadController.h"
#include "game/board/SpeedEvent.h"
#include "game/core/EventDispatcher.h"

#include <cmath>
#include <nlohmann/json.hpp>

using Com::Orvane::Core::EventBus;
using Com::Orvane::Scripts::Module::SpeedUp::SpeedEvent;

// Fields absent from the data keep their defaults.
void DriftingPoint::Deserialize(const nlohmann::json& f, const engine::TemplateContext& context)
{
    Component::Deserialize(f, context);
    isRotation = f.value("isRotation", isRotation);
    m_isDrift = f.value("m_isDrift", m_isDrift);
    rotationTime = f.value("rotationTime", rotationTime);
    m_Pofeng = f.value("m_Pofeng", m_Pofeng);
    m_Tuowei = f.value("m_Tuowei", m_Tuowei);
    m_TuoweiScale = f.value("m_TuoweiScale", m_TuoweiScale);
    m_Speed = f.value("m_Speed", m_Speed);
    rotation = f.value("rotation", rotation);
}

void DriftingPoint::OnEnable()
{
    EventBus::GetDispatcher().AddEventListener<SpeedEvent>(
        SpeedEvent::UPDATE, engine::Listen(this, &DriftingPoint::SpeedHandler));
}

void DriftingPoint::OnDestroy()
{
    if (engine::World::CurrentOrNull())
    {
        EventBus::GetDispatcher().RemoveEventListener<SpeedEvent>(
            SpeedEvent::UPDATE, engine::Listen(this, &DriftingPoint::SpeedHandler));
    }
}

void DriftingPoint::SpeedHandler(SpeedEvent& e)
{
    // The latest event replaces the value loaded by Deserialize.
    m_isDrift = e.IsDrift;
}

void DriftingPoint::OnTriggerEnter(engine::Collider& other)
{
    auto& go = other.GetGameObject();
    // Parked vehicles have no business with the track and are left as they are.
    if (go.GetComponent<CarParkController>())
    {
        return;
    }
    engine::GameObject* drift = go.FindChild("Drift");
    if (!drift)
    {
        return;
    }
    auto& tweens = go.GetWorld().Get<engine::Tweens>();
    auto* road = go.GetComponent<CarRoadController>();
    auto* follower = go.GetComponent<engine::SplineFollower>();
    if (m_isDrift)
    {
        // Stops the turn a previous marker may have begun, so that two tweens don't pull at the
        // same part.
        tweens.Kill(drift);
        if (road && road->effectPoFeng && road->effectTuoWei && follower)
        {
            float yaw = drift->GetTransform().LocalEulerAngles().y;
            // Brings the angle into -180 to 180: a yaw of 300 becomes -60, which needs no turn to
            // reach -60 instead of one of 360 degrees.
            if (yaw > 180.0f)
            {
                yaw -= 360.0f;
            }
            float speed = follower->Speed();
            // Faster vehicles turn in less time: from 0 to -60 at speed 12 with rotationTime 5
            // takes 60 / 12 / 5 = 1 second. The speed is the one the vehicle arrives with, as this
            // marker's factor is applied further down. A zero divisor gives an instant turn.
            float seconds =
                speed > 0.0f && rotationTime > 0.0f ? std::fabs(rotation - yaw) / speed / rotationTime : 0.0f;
            tweens.LocalRotate(drift, {0.0f, rotation, 0.0f}, seconds);
            road->effectPoFeng->SetActive(m_Pofeng);
            road->effectTuoWei->SetActive(m_Tuowei);
            road->effectTuoWei->GetTransform().SetLocalScale(glm::vec3(m_TuoweiScale));
        }
    }
    else
    {
        if (road)
        {
            // Each effect is tested alone, since either may have failed to load.
            if (road->effectPoFeng)
            {
                road->effectPoFeng->SetActive(false);
            }
            if (road->effectTuoWei)
            {
                road->effectTuoWei->SetActive(false);
            }
        }
        tweens.LocalRotate(drift, {0.0f, 0.0f, 0.0f}, 0.2f);
    }
    if (follower && road)
    {
        // Applies with or without drift. With m_speed 50, a factor of 0.8 gives 40, and a later
        // marker of 1.2 gives 60, not 48.
        follower->SetSpeed(m_Speed * road->m_speed);
    }
}
