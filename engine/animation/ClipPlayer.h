#pragma once
// Keyframed clips on one node, played one at a time or cross-faded: each clip holds curves of a few
// properties of the node (turn about z, uniform scale, x and y offsets, alpha), given as data in the
// node's template. The curves are offsets from the node's rest state, taken when the player first
// acts, and the blend of the playing clips is written to the node every frame; a stopped player
// puts the rest state back.
//
// Template fields: "clips": [{ "name", "length", "wrap": "Loop"|"Once", "tracks": { PROPERTY:
// [[time, value], [time, value, "linear"|"in"|"out"|"inOut"|"step"], ...] } }], "clip" (played
// when the node is enabled, if "playAutomatically" is not false).
#include "engine/animation/ClipSet.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ClipProperty
{
    Rotation, // degrees about z, added to the rest rotation
    Scale,    // factor on the rest scale
    X,        // added to the rest x (anchored x on a UI node)
    Y,
    Alpha, // factor on the rest alpha (the node's canvas group, else its graphic)
    Count
};

enum class KeyEase
{
    Linear,
    In,    // quadratic in
    Out,   // cubic out
    InOut, // quadratic in-out
    Step   // holds the previous key's value
};

struct ClipKey
{
    float time = 0.0f;
    float value = 0.0f;
    // How the curve runs from the previous key to this one.
    KeyEase ease = KeyEase::Linear;
};

struct KeyframeClip
{
    std::string name;
    float length = 1.0f;
    bool loop = true;
    // Keys by time, per property; an empty track leaves the property at rest.
    std::array<std::vector<ClipKey>, static_cast<size_t>(ClipProperty::Count)> tracks;

    bool Has(ClipProperty p) const { return !tracks[static_cast<size_t>(p)].empty(); }
    // The property's value at `time` (wrapped for a loop, held at the ends otherwise).
    float Sample(ClipProperty p, float time) const;
    // A clip from template data; nullopt and one log line when it has no name or a bad track.
    static std::optional<KeyframeClip> FromJson(const nlohmann::json& j);
    // The value a property has at rest.
    static float Neutral(ClipProperty p);
};

class ClipPlayer : public Component
{
  public:
    const char* TypeName() const override { return "ClipPlayer"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void OnEnable() override;
    void Update() override;
    unsigned UpdatePhases() const override { return kUpdatePhase; }

    void AddClip(KeyframeClip clip);
    const KeyframeClip* GetClip(const std::string& name) const;

    // Starts the clip from its beginning, stopping the others; false (and a warning) for an unknown name.
    bool Play(const std::string& name);
    // Fades the clip in and the others out over `seconds`; a clip already playing keeps its time.
    bool CrossFade(const std::string& name, float seconds);
    // Stops every clip and puts the node back at rest.
    void Stop();
    bool IsPlaying(const std::string& name) const;
    float Weight(const std::string& name) const;
    float ClipTime(const std::string& name) const;
    // The blended value of a property now (its neutral value when no clip moves it).
    float Value(ClipProperty p) const;

    // Advances the clips by dt and writes the blend to the node (Update does it with the frame time).
    void Advance(float dt);

  private:
    void TakeRest();
    void Apply();

    ClipSet<KeyframeClip> m_set;

    bool m_hasRest = false;
    glm::quat m_restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_restScale{1.0f};
    glm::vec2 m_restPosition{0.0f};
    float m_restAlpha = 1.0f;
    // Properties some clip has moved, put back at rest on Stop.
    std::array<bool, static_cast<size_t>(ClipProperty::Count)> m_touched{};
};

} // namespace engine
