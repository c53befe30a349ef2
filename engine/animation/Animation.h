#pragma once
// Named procedural clips on an object, played one at a time or cross-faded. The blended pose is
// kept as offsets from the rest pose (Pose()) for the renderer to apply to the object; the object's
// own transform is left to the game and its tweens.
//
// Template fields: "clips": [{ "name", "length", "wrap": "Loop"|"Once", "motions": [{ "type",
// "amplitude", "cycles" }] }], "clip" (the default clip), "playAutomatically".
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipSet.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

class Animation : public Component
{
  public:
    const char* TypeName() const override { return "Animation"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void OnEnable() override;
    void Update() override;
    unsigned UpdatePhases() const override { return kUpdatePhase; }

    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(const std::string& name) const;
    size_t ClipCount() const { return m_set.clips.size(); }

    // Starts the clip from its beginning, stopping all others; false for an unknown name.
    bool Play(const std::string& name);
    bool Play() { return Play(m_set.defaultClip); }
    // Fades the clip in and all others out over `seconds`; a clip already playing keeps its time.
    bool CrossFade(const std::string& name, float seconds = 0.3f);
    void Stop();
    bool IsPlaying() const { return !m_set.states.empty(); }
    bool IsPlaying(const std::string& name) const;
    // Weight of a clip in the current blend (0 when not playing).
    float Weight(const std::string& name) const;
    float ClipTime(const std::string& name) const;

    const AnimationPose& Pose() const;

    // Advances by dt (the engine calls it from Update with the frame time).
    void Advance(float dt);

  private:
    // The pose is blended when asked for (no renderer asks headless): every change of the playing
    // states or of the clips marks it, and a clip replaced blends the old one first.
    void Blend() { m_poseDirty = true; }
    void BlendNow() const;

    ClipSet<AnimationClip> m_set;
    mutable AnimationPose m_pose;
    mutable bool m_poseDirty = false;
};

} // namespace engine
