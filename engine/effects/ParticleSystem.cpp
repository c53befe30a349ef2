/*
 * Runs a particle emitter as plain data: template fields set it up, Play and Stop switch emission,
 * and Simulate ages, moves and recolours the live particles before adding new ones. Play, Stop and
 * Clear reach a whole effect through ForTree. Stopping leaves live particles to finish, since
 * Simulate goes on moving them while nothing new is emitted.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/World.h"
#include "engine/physics/JsonMath.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Deserialize(const nlohmann::json& f, const TemplateContext& /*context*/)
{
    // The lower limits on duration and lifetime keep template values from making Simulate divide
    // by zero. A missing field keeps the member's present value.
    m_duration = std::max(0.01f, f.value("duration", m_duration));
    m_looping = f.value("looping", m_looping);
    m_playOnAwake = f.value("playOnAwake", m_playOnAwake);
    m_lifetime = std::max(0.01f, f.value("lifetime", m_lifetime));
    m_speed = f.value("speed", m_speed);
    m_size = f.value("size", m_size);
    m_endSize = f.value("endSize", m_endSize);
    m_startColor = ReadVec4(f, "startColor", m_startColor);
    m_endColor = ReadVec4(f, "endColor", m_endColor);
    m_rate = std::max(0.0f, f.value("rate", m_rate));
    m_burst = std::max(0, f.value("burst", m_burst));
    m_maxParticles = std::max(0, f.value("maxParticles", m_maxParticles));
    m_gravity = f.value("gravity", m_gravity);
    m_radius = std::max(0.0f, f.value("radius", m_radius));
}

template <typename Fn> void ParticleSystem::ForTree(bool withChildren, Fn fn)
{
    if (!withChildren)
    {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    {
        fn(*ps);
    }
}

void ParticleSystem::OnEnable()
{
    if (m_playOnAwake)
    {
        // Only this system restarts: Play ignores m_playOnAwake, so including children would also
        // start those that have it off.
        Restart(false);
    }
}

void ParticleSystem::OnDisable()
{
    m_playing = false;
    m_particles.clear();
}

void ParticleSystem::Play(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& ps) {
        // A system already playing keeps its cycle and gets no second burst.
        if (!ps.m_playing)
        {
            ps.m_playing = true;
            ps.m_cycleTime = 0.0f;
            ps.m_emitDebt = 0.0f;
            ps.Emit(ps.m_burst);
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    ForTree(withChildren, [clear](ParticleSystem& ps) {
        ps.m_playing = false;
        if (clear)
        {
            ps.m_particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& ps) { ps.m_particles.clear(); });
}

void ParticleSystem::Restart(bool withChildren)
{
    // Stopping first is what lets Play begin a new cycle, as it skips systems still playing.
    Stop(withChildren, true);
    Play(withChildren);
}

void ParticleSystem::Emit(int count)
{
    Random& rnd = GetGameObject().GetWorld().GetEffectsRandom();
    // Particles over the limit are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_maxParticles; ++i)
    {
        glm::vec3 dir(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f));
        float len = glm::length(dir);
        // A near-zero vector can't be normalised, so straight up stands in.
        dir = len > 1e-4f ? dir / len : glm::vec3(0, 1, 0);
        Particle p;
        p.position = dir * m_radius * m_scale * rnd.Value();
        p.velocity = dir * m_speed * m_scale;
        p.lifetime = m_lifetime;
        p.size = m_size * m_scale;
        p.color = m_startColor;
        m_particles.push_back(p);
    }
}

unsigned ParticleSystem::UpdatePhases() const
{
    // Particles are only seen: where nothing is drawn they need not move.
    return GetGameObject().GetWorld().DrawsNothing() ? 0u : unsigned(kUpdatePhase);
}

void ParticleSystem::Update()
{
    Simulate(GetGameObject().GetWorld().GetTime().deltaTime);
}

void ParticleSystem::Simulate(float dt)
{
    if (dt <= 0.0f)
    {
        return;
    }
    for (auto& p : m_particles)
    {
        p.age += dt;
        // Scale is read anew each step for gravity and size, but launch speed and position keep
        // the scale at emission.
        p.velocity.y -= 9.81f * m_gravity * m_scale * dt;
        p.position += p.velocity * dt;
        float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // With size 0.5, end size 2 and scale 1, a particle halfway through its life measures 0.5
        // * 1.5 = 0.75.
        p.size = m_size * m_scale * (1.0f + (m_endSize - 1.0f) * k);
        p.color = m_startColor + (m_endColor - m_startColor) * k;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing)
    {
        return;
    }
    m_cycleTime += dt;
    float emitTime = dt;
    if (m_cycleTime >= m_duration)
    {
        if (m_looping)
        {
            m_cycleTime = std::fmod(m_cycleTime, m_duration);
            Emit(m_burst);
        }
        else
        {
            // Only the part of the step inside the cycle emits: duration 1, cycle time 0.9 and dt
            // 0.25 give 1.15, so 0.1 seconds count.
            emitTime = std::max(0.0f, dt - (m_cycleTime - m_duration));
            m_playing = false;
        }
    }
    m_emitDebt += m_rate * emitTime;
    int n = static_cast<int>(m_emitDebt);
    // The fraction carries over, so low rates still emit: rate 10 and dt 0.25 give 2.5, so 2 now
    // and 3 next step.
    m_emitDebt -= static_cast<float>(n);
    Emit(n);
}

} // namespace engine
