#pragma once
// A procedural clip: a sum of simple motions over `length` seconds, sampled as an offset from the
// rest pose (position and Euler offsets, scale factors). Motions: "bob" (up and down), "hop"
// (bounces up), "squash" (squash and stretch), "spin" (turns about y), "sway" (rolls side to side),
// "tilt" (pitches), "pop" (grows from nothing with an overshoot).
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimationWrap
{
    Once,
    Loop
};

struct AnimationPose
{
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

enum class MotionType
{
    Bob,
    Hop,
    Squash,
    Spin,
    Sway,
    Tilt,
    Pop
};

struct AnimationMotion
{
    MotionType type = MotionType::Bob;
    float amplitude = 0.1f;
    // Repeats over the clip's length (turns for a spin).
    float cycles = 1.0f;
};

struct AnimationClip
{
    std::string name;
    float length = 1.0f;
    AnimationWrap wrap = AnimationWrap::Loop;
    std::vector<AnimationMotion> motions;

    AnimationPose Sample(float time) const;
    // A clip from template fields; nullopt (and a log line) when it has no name or an unknown motion.
    static std::optional<AnimationClip> FromJson(const nlohmann::json& j);
};

} // namespace engine
