/*
 * Moves bodies one physics step at a time. While enabled, a body is registered with the world's
 * Physics. Forces either wait in a pending acceleration or change the velocity at once; Integrate
 * then spends the pending part, applies drag, moves the transform and resolves contact with the
 * ground height. Kinematic bodies ignore both forces and steps.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace engine {

// Keys missing from the JSON keep the current values. Mass, drag and bounciness go through their
// setters so loaded data obeys the same limits: a mass of 0 becomes 1, a bounciness of 2 becomes
// 1.
void Rigidbody::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_useGravity = fields.value("useGravity", m_useGravity);
    m_isKinematic = fields.value("isKinematic", m_isKinematic);
    SetMass(fields.value("mass", m_mass));
    SetDrag(fields.value("drag", m_drag));
    SetBounciness(fields.value("bounciness", m_bounciness));
    m_groundFriction = glm::clamp(fields.value("groundFriction", m_groundFriction), 0.0f, 1.0f);
}

void Rigidbody::OnEnable()
{
    GetGameObject().GetWorld().Get<Physics>().AddBody(this);
}
void Rigidbody::OnDisable()
{
    GetGameObject().GetWorld().Get<Physics>().RemoveBody(this);
}

void Rigidbody::SetKinematic(bool on)
{
    m_isKinematic = on;
    if (on)
    {
        m_velocity = glm::vec3(0.0f);
        m_pendingAcceleration = glm::vec3(0.0f);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode)
{
    if (m_isKinematic)
    {
        return;
    }
    switch (mode)
    {
    // Waits for Integrate, which multiplies by dt: force 10 on mass 2 over 0.02 s adds 0.1 to the
    // velocity, where an Impulse of 10 adds 5 immediately.
    case ForceMode::Force:
        m_pendingAcceleration += force / m_mass;
        break;
    case ForceMode::Acceleration:
        m_pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        m_velocity += force / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_velocity += force;
        break;
    }
}

void Rigidbody::Integrate(const glm::vec3& gravity, float dt, const float* groundY)
{
    if (m_isKinematic)
    {
        return;
    }
    glm::vec3 acc = m_pendingAcceleration + (m_useGravity ? gravity : glm::vec3(0.0f));
    // Cleared after use, so a continuous push has to be added again for each step.
    m_pendingAcceleration = glm::vec3(0.0f);
    m_velocity += acc * dt;
    if (m_drag > 0.0f)
    {
        // The divisor form cannot reverse the motion however large drag or dt gets: drag 2 with dt
        // 0.5 halves the velocity.
        m_velocity *= 1.0f / (1.0f + m_drag * dt);
    }
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + m_velocity * dt);
    m_grounded = false;
    if (!groundY)
    {
        return;
    }
    // Only a solid collider stands on the ground; with its collider off the body falls through.
    Collider* solid = nullptr;
    for (auto* c : GetGameObject().GetComponentsInChildren<Collider>())
    {
        if (c->IsActiveAndEnabled() && !c->IsTrigger())
        {
            solid = c;
            break;
        }
    }
    if (!solid)
    {
        return;
    }
    float bottom = solid->Bounds().AabbMin().y;
    if (bottom <= *groundY)
    {
        t.SetPosition(t.Position() + glm::vec3(0.0f, *groundY - bottom, 0.0f));
        if (m_velocity.y < 0.0f)
        {
            // With bounciness 0.3, landing at -4 rebounds at 1.2, while landing at -1 gives 0.3
            // and stops.
            float up = -m_velocity.y * m_bounciness;
            // A bounce too small to see ends in rest instead of jittering on the ground.
            m_velocity.y = up < 0.5f ? 0.0f : up;
            m_velocity.x *= 1.0f - m_groundFriction;
            m_velocity.z *= 1.0f - m_groundFriction;
        }
        m_grounded = true;
    }
}

} // namespace engine
