#pragma once
// Plays the game's sounds by clip name, reusing idle sources per clip, in groups, and honouring the
// two sound switches (background music for group "BGM", sound effects for every other group).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Com::Orvane::Core {

class AudioManager : public engine::Component
{
  public:
    static constexpr const char* ResourcePath = "Audio/";

    const char* TypeName() const override { return "AudioManager"; }
    bool WantsUpdate() const override { return false; }

    // The manager of the world: the node "AudioManager" (kept across scene loads), made on first use.
    static AudioManager& Instance();

    engine::AudioSource* Play(const std::string& name, float volume, bool loop, const std::string& group);
    engine::AudioSource* Play(const std::string& name, const std::string& group)
    {
        return Play(name, 1.0f, false, group);
    }
    engine::AudioSource* Play(const std::string& name, bool loop = false)
    {
        return Play(name, 1.0f, loop, "Default");
    }
    engine::AudioSource* Play(engine::AudioSource* source, float volume, bool loop, const std::string& group);
    engine::AudioSource* Play(engine::AudioSource* source, const std::string& group)
    {
        return Play(source, 1.0f, false, group);
    }
    engine::AudioSource* Play(engine::AudioSource* source, bool loop)
    {
        return Play(source, 1.0f, loop, "Default");
    }

    engine::AudioSource* Pop(const std::string& name);
    void Push(engine::AudioSource* source);
    void Pause(engine::AudioSource* source);
    void UnPause(engine::AudioSource* source);
    void Stop(engine::AudioSource* source);
    void SetVolume(engine::AudioSource* source, float volume);
    void StopGroup(const std::string& group);
    std::vector<engine::AudioSource*> GetGroup(const std::string& group);
    void JoinGroup(const std::string& group, engine::AudioSource* source);
    size_t IdleCount(const std::string& name);

    // The switches; until the player model provides them they read "backgroundmusicon" and
    // "musiceffecton" with the save's truth encoding (on by default and for unreadable text).
    static std::function<bool()>& BackgroundMusicOn();
    static std::function<bool()>& MusicEffectOn();

    // The player's volumes, 0 to 1 (1 until set): music for group "BGM", effects for the others.
    // Every volume a source is played or set at is scaled by its group's.
    static constexpr const char* MusicVolumeKey = "musicvolume";
    static constexpr const char* EffectsVolumeKey = "effectvolume";
    static float MusicVolume();
    static float EffectsVolume();
    // Rescales the sources already playing after a volume changed.
    void ApplyVolumes();

  private:
    std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>> audioSources;
    std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>> groups;
    // Plays per source, so that the end of an earlier one-shot play never stops a later play.
    std::map<const engine::AudioSource*, unsigned> m_plays;
    // The volume each source was asked for, before the player's volume scales it.
    std::map<const engine::AudioSource*, float> m_levels;
    float ScaleOf(engine::AudioSource* source);
};

} // namespace Com::Orvane::Core
