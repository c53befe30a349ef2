#pragma once
// A body moved by the physics step: gravity, velocity, linear drag, and landing on the ground
// plane. A kinematic body is held: the step leaves it where code or tweens put it.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class ForceMode
{
    Force,          // mass-scaled, over one step
    Impulse,        // mass-scaled, at once
    VelocityChange, // at once, mass ignored
    Acceleration    // over one step, mass ignored
};

class Rigidbody : public Component
{
  public:
    const char* TypeName() const override { return "Rigidbody"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool on) { m_useGravity = on; }
    bool IsKinematic() const { return m_isKinematic; }
    // Switching to kinematic drops the velocity, so the body does not fly off when released.
    void SetKinematic(bool on);
    float Mass() const { return m_mass; }
    void SetMass(float m) { m_mass = m > 0.0f ? m : 1.0f; }
    float Drag() const { return m_drag; }
    void SetDrag(float d) { m_drag = d < 0.0f ? 0.0f : d; }
    // Share of the downward speed kept as upward speed on landing (0: no bounce).
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float b) { m_bounciness = glm::clamp(b, 0.0f, 1.0f); }
    glm::vec3 Velocity() const { return m_velocity; }
    void SetVelocity(const glm::vec3& v) { m_velocity = v; }
    bool IsGrounded() const { return m_grounded; }

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Called by the physics step.
    void Integrate(const glm::vec3& gravity, float dt, const float* groundY);

  private:
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_pendingAcceleration{0.0f};
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_bounciness = 0.3f;
    float m_groundFriction = 0.4f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_grounded = false;
};

} // namespace engine
