#pragma once
// A headless particle emitter. It keeps the live particles (local position, velocity, age, size,
// colour) for the renderer; nothing is drawn here. Play, Stop and Restart act on the particle
// systems below it too, as one effect. Showing an object whose system plays on awake restarts it,
// which is how effects are re-triggered (hide, show).
//
// Template fields: duration, looping, playOnAwake, lifetime, speed, size, endSize (factor),
// startColor, endColor ([r, g, b, a]), rate (per second), burst (count at each cycle start),
// maxParticles, gravity (factor of 9.81 downwards), radius (emission sphere).
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct Particle
{
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    glm::vec4 color{1.0f};
};

class ParticleSystem final : public Component
{
  public:
    const char* TypeName() const override { return "ParticleSystem"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    unsigned UpdatePhases() const override;

    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Restart(bool withChildren = true);
    bool IsPlaying() const { return m_playing; }
    // Emitting or still showing particles.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    const std::vector<Particle>& Particles() const { return m_particles; }
    size_t ParticleCount() const { return m_particles.size(); }

    // Set by a ParticleScaler: sizes, speeds, radius and gravity grow with it.
    void SetScaleMultiplier(float scale) { m_scale = scale; }
    float ScaleMultiplier() const { return m_scale; }

    void SetRate(float perSecond) { m_rate = perSecond; }
    void SetBurst(int count) { m_burst = count; }
    void SetLifetime(float seconds) { m_lifetime = seconds; }
    void SetLooping(bool on) { m_looping = on; }
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }

    void Simulate(float dt);

  private:
    template <typename Fn> void ForTree(bool withChildren, Fn fn);
    void Emit(int count);

    std::vector<Particle> m_particles;
    float m_duration = 1.0f;
    bool m_looping = false;
    bool m_playOnAwake = true;
    float m_lifetime = 1.0f;
    float m_speed = 2.0f;
    float m_size = 0.5f;
    float m_endSize = 1.0f;
    glm::vec4 m_startColor{1.0f};
    glm::vec4 m_endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float m_rate = 10.0f;
    int m_burst = 0;
    int m_maxParticles = 100;
    float m_gravity = 0.0f;
    float m_radius = 0.2f;
    float m_scale = 1.0f;

    bool m_playing = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
};

} // namespace engine
