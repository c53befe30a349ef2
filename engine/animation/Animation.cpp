#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

void Animation::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    if (auto it = fields.find("clips"); it != fields.end() && it->is_array())
    {
        for (const auto& c : *it)
        {
            if (auto clip = AnimationClip::FromJson(c))
            {
                AddClip(std::move(*clip));
            }
        }
    }
    m_defaultClip = fields.value("clip", m_defaultClip);
    m_playAutomatically = fields.value("playAutomatically", m_playAutomatically);
}

void Animation::OnEnable()
{
    if (m_playAutomatically && !m_defaultClip.empty() && m_states.empty())
    {
        Play(m_defaultClip);
    }
}

void Animation::AddClip(AnimationClip clip)
{
    if (m_defaultClip.empty())
    {
        m_defaultClip = clip.name;
    }
    int existing = Find(clip.name);
    if (existing >= 0)
    {
        m_clips[static_cast<size_t>(existing)] = std::move(clip);
        return;
    }
    m_clips.push_back(std::move(clip));
}

int Animation::Find(const std::string& name) const
{
    for (size_t i = 0; i < m_clips.size(); ++i)
    {
        if (m_clips[i].name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const AnimationClip* Animation::GetClip(const std::string& name) const
{
    int i = Find(name);
    return i < 0 ? nullptr : &m_clips[static_cast<size_t>(i)];
}

bool Animation::Play(const std::string& name)
{
    int i = Find(name);
    if (i < 0)
    {
        Log::Warningf("ANIMATION: '{}' has no clip '{}'", GetGameObject().Name(), name);
        return false;
    }
    m_states.assign(1, State{static_cast<size_t>(i)});
    Blend();
    return true;
}

bool Animation::CrossFade(const std::string& name, float seconds)
{
    int i = Find(name);
    if (i < 0)
    {
        Log::Warningf("ANIMATION: '{}' has no clip '{}'", GetGameObject().Name(), name);
        return false;
    }
    if (seconds <= 0.0f || m_states.empty())
    {
        return Play(name);
    }
    float rate = 1.0f / seconds;
    bool found = false;
    for (auto& s : m_states)
    {
        bool mine = s.clip == static_cast<size_t>(i);
        found = found || mine;
        s.target = mine ? 1.0f : 0.0f;
        s.rate = rate;
    }
    if (!found)
    {
        m_states.push_back(State{static_cast<size_t>(i), 0.0f, 0.0f, 1.0f, rate});
    }
    Blend();
    return true;
}

void Animation::Stop()
{
    m_states.clear();
    m_pose = AnimationPose{};
}

bool Animation::IsPlaying(const std::string& name) const
{
    int i = Find(name);
    return i >= 0 && std::any_of(m_states.begin(), m_states.end(),
                                 [i](const State& s) { return s.clip == static_cast<size_t>(i); });
}

float Animation::Weight(const std::string& name) const
{
    int i = Find(name);
    for (const auto& s : m_states)
    {
        if (i >= 0 && s.clip == static_cast<size_t>(i))
        {
            return s.weight;
        }
    }
    return 0.0f;
}

float Animation::ClipTime(const std::string& name) const
{
    int i = Find(name);
    for (const auto& s : m_states)
    {
        if (i >= 0 && s.clip == static_cast<size_t>(i))
        {
            return s.time;
        }
    }
    return 0.0f;
}

void Animation::Update()
{
    Advance(GetGameObject().GetWorld().GetTime().deltaTime);
}

void Animation::Advance(float dt)
{
    for (auto& s : m_states)
    {
        s.time += dt;
        if (s.weight < s.target)
        {
            s.weight = std::min(s.target, s.weight + s.rate * dt);
        }
        else if (s.weight > s.target)
        {
            s.weight = std::max(s.target, s.weight - s.rate * dt);
        }
    }
    // A once clip ends at its length; a faded-out clip ends when its weight reaches 0.
    std::erase_if(m_states, [this](const State& s) {
        const AnimationClip& c = m_clips[s.clip];
        return (c.wrap == AnimationWrap::Once && s.time >= c.length) ||
               (s.target == 0.0f && s.weight <= 0.0f);
    });
    Blend();
}

void Animation::Blend()
{
    m_pose = AnimationPose{};
    glm::vec3 scaleDelta(0.0f);
    for (const auto& s : m_states)
    {
        const AnimationClip& c = m_clips[s.clip];
        float t = c.wrap == AnimationWrap::Loop && c.length > 0.0f ? std::fmod(s.time, c.length) : s.time;
        AnimationPose p = c.Sample(t);
        m_pose.position += p.position * s.weight;
        m_pose.euler += p.euler * s.weight;
        scaleDelta += (p.scale - glm::vec3(1.0f)) * s.weight;
    }
    m_pose.scale = glm::vec3(1.0f) + scaleDelta;
}

} // namespace engine
