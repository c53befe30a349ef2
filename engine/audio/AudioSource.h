#pragma once
// Plays a clip with a volume, a pitch and a loop flag. Playback time follows game time, so a
// one-shot source stops playing when its clip's length has passed, with or without a sound device;
// the mixer reads the same sources for the device.
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioClip;

class AudioSource : public Component
{
  public:
    const char* TypeName() const override { return "AudioSource"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    // Seconds into the clip.
    float PlaybackTime() const { return m_time; }

    // Advanced by the mixer on game time.
    void AdvanceTime(float dt);
    // Mixer read position in clip frames (fractional), kept apart from game time.
    double mixCursor = 0.0;

  private:
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;
};

} // namespace engine
