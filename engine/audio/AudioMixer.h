#pragma once
// The world's audio: the sources that play, their playback time on game time, a clip cache by
// resource path, and Mix, which the desktop backend's audio callback calls (on its own thread) to
// pull the mixed samples. Headless runs never call Mix: sources keep time without sound.
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

class AudioMixer : public System
{
  public:
    static AudioMixer& Current();

    // "Audio/ClickSound": cached after the first load; nullptr when missing.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    size_t PlayingCount() const;

    float masterVolume = 1.0f;

    // Fills out with frames x channels interleaved floats at rate, summing every playing source.
    void Mix(float* out, int frames, int channels, int rate);

    void Update() override;

  private:
    mutable std::mutex m_mutex;
    std::vector<AudioSource*> m_playing;
    std::map<std::string, std::shared_ptr<AudioClip>> m_clips;
};

} // namespace engine
