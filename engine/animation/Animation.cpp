/*
 * Plays procedural clips and mixes them into one pose of offsets, without touching the object's
 * transform. Play, CrossFade and Advance change the states in m_set and only mark the pose as
 * stale; Pose() does the sampling when somebody reads it. Clips and states are linked by index, so
 * clips may be replaced in place but not reordered while something plays.
 */
#include "engine/animation/Animation.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

void Animation::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    // Settles a pending blend while the old clips are still there, since reading may replace a
    // clip that a state points to.
    Pose();
    m_set.Read(fields);
}

void Animation::OnEnable()
{
    if (m_set.StartsOnEnable())
    {
        Play(m_set.defaultClip);
    }
}

void Animation::AddClip(AnimationClip clip)
{
    Pose();
    m_set.Add(std::move(clip));
}

const AnimationClip* Animation::GetClip(const std::string& name) const
{
    return m_set.Get(name);
}

bool Animation::Play(const std::string& name)
{
    int i = m_set.FindToPlay(name, GetGameObject().Name());
    if (i < 0)
    {
        return false;
    }
    m_set.PlayOnly(static_cast<size_t>(i));
    Blend();
    return true;
}

bool Animation::CrossFade(const std::string& name, float seconds)
{
    int i = m_set.FindToPlay(name, GetGameObject().Name());
    if (i < 0)
    {
        return false;
    }
    // FadeTo divides by the seconds, so zero must not reach it; with nothing playing there is
    // nothing to fade from, and the clip starts at full weight.
    if (seconds <= 0.0f || m_set.states.empty())
    {
        return Play(name);
    }
    m_set.FadeTo(static_cast<size_t>(i), seconds);
    Blend();
    return true;
}

void Animation::Stop()
{
    m_set.states.clear();
    m_pose = AnimationPose{};
    // The rest pose just set is already the right answer, so no blend is due.
    m_poseDirty = false;
}

bool Animation::IsPlaying(const std::string& name) const
{
    // A clip still fading out counts as playing here until its weight reaches 0.
    return m_set.StateOf(name) != nullptr;
}

float Animation::Weight(const std::string& name) const
{
    const auto* s = m_set.StateOf(name);
    return s ? s->weight : 0.0f;
}

float Animation::ClipTime(const std::string& name) const
{
    const auto* s = m_set.StateOf(name);
    return s ? s->time : 0.0f;
}

void Animation::Update()
{
    Advance(GetGameObject().GetWorld().GetTime().deltaTime);
}

void Animation::Advance(float dt)
{
    // A once clip ends at its length.
    m_set.Step(dt, [](const AnimationClip& c, const auto& s) {
        return c.wrap == AnimationWrap::Once && s.time >= c.length;
    });
    Blend();
}

const AnimationPose& Animation::Pose() const
{
    if (m_poseDirty)
    {
        BlendNow();
        m_poseDirty = false;
    }
    return m_pose;
}

void Animation::BlendNow() const
{
    m_pose = AnimationPose{};
    glm::vec3 scaleDelta(0.0f);
    for (const auto& s : m_set.states)
    {
        const AnimationClip& c = m_set.clips[s.clip];
        // State time keeps growing over the loops, so it is wrapped here: 2.5 s in a 1 s loop
        // samples at 0.5.
        float t = c.wrap == AnimationWrap::Loop && c.length > 0.0f ? std::fmod(s.time, c.length) : s.time;
        AnimationPose p = c.Sample(t);
        m_pose.position += p.position * s.weight;
        m_pose.euler += p.euler * s.weight;
        // Scale is mixed as its distance from 1, so missing weight means rest and not shrinking:
        // 1.2 at weight 0.5 gives 1.1.
        scaleDelta += (p.scale - glm::vec3(1.0f)) * s.weight;
    }
    m_pose.scale = glm::vec3(1.0f) + scaleDelta;
}

} // namespace engine
