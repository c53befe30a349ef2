/*
 * Turns a time into a pose by running through a clip's motions, and builds such clips from JSON.
 * Time becomes a fraction u of the length, and each motion adds to the position or angles or
 * multiplies the scale, so motions of one clip stack. Sampling keeps no state, so the same time
 * gives the same pose.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace engine {

AnimationPose AnimationClip::Sample(float time) const
{
    AnimationPose pose;
    // A clip without length counts as finished and avoids the division.
    float u = length > 0.0f ? time / length : 1.0f;
    if (wrap == AnimationWrap::Once)
    {
        // Only a once clip is held at its ends; for a loop the caller wraps the time.
        u = std::clamp(u, 0.0f, 1.0f);
    }
    constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
    for (const auto& m : motions)
    {
        // Whole cycles bring the wave back to 0 at u = 1, which keeps a loop free of a jump at its
        // seam.
        float wave = std::sin(twoPi * m.cycles * u);
        switch (m.type)
        {
        case MotionType::Bob:
            pose.position.y += m.amplitude * wave;
            break;
        case MotionType::Hop:
            // Half waves made positive give one bounce per cycle: with 2 cycles the peaks are at u
            // = 0.25 and 0.75, and the ground is touched at 0.5.
            pose.position.y += m.amplitude * std::abs(std::sin(std::numbers::pi_v<float> * m.cycles * u));
            break;
        case MotionType::Squash:
            // The sides move against the height by half as much: amplitude 0.2 at the wave's peak
            // gives 1.1, 0.8, 1.1.
            pose.scale *= glm::vec3(1.0f + m.amplitude * wave * 0.5f, 1.0f - m.amplitude * wave,
                                    1.0f + m.amplitude * wave * 0.5f);
            break;
        case MotionType::Spin:
            pose.euler.y += 360.0f * m.cycles * u;
            break;
        case MotionType::Sway:
            pose.euler.z += m.amplitude * wave;
            break;
        case MotionType::Tilt:
            pose.euler.x += m.amplitude * wave;
            break;
        case MotionType::Pop: {
            // Back-out: 0 -> past 1 by `amplitude` -> 1 over the clip.
            float c = 1.70158f * (1.0f + m.amplitude);
            // v runs from -1 to 0. At -1 the factor is 1 - (c + 1) + c = 0 whatever c is, and at 0
            // it is 1.
            float v = std::clamp(u, 0.0f, 1.0f) - 1.0f;
            pose.scale *= 1.0f + (c + 1.0f) * v * v * v + c * v * v;
            break;
        }
        }
    }
    return pose;
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j)
{
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    {
        Log::Error("ANIMATION: a clip has no name");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = j["name"].get<std::string>();
    // The floor keeps a zero or negative length in the data from reaching the divisions by length.
    clip.length = std::max(0.01f, j.value("length", clip.length));
    std::string wrap = j.value("wrap", std::string("Loop"));
    clip.wrap = wrap == "Once" ? AnimationWrap::Once : AnimationWrap::Loop;
    static const std::pair<const char*, MotionType> kinds[] = {
        {"bob", MotionType::Bob},   {"hop", MotionType::Hop},   {"squash", MotionType::Squash},
        {"spin", MotionType::Spin}, {"sway", MotionType::Sway}, {"tilt", MotionType::Tilt},
        {"pop", MotionType::Pop}};
    if (auto it = j.find("motions"); it != j.end() && it->is_array())
    {
        for (const auto& m : *it)
        {
            std::string type = m.is_object() ? m.value("type", std::string()) : std::string();
            auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                     [&](const auto& k) { return type == k.first; });
            // One unknown motion rejects the whole clip, not just that motion.
            if (kind == std::end(kinds))
            {
                Log::Errorf("ANIMATION: clip '{}': unknown motion '{}'", clip.name, type);
                return std::nullopt;
            }
            clip.motions.push_back({kind->second, m.value("amplitude", 0.1f), m.value("cycles", 1.0f)});
        }
    }
    return clip;
}

} // namespace engine
