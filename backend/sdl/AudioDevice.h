#pragma once
// The sound card: SDL's audio device pulls float samples from the current world's mixer on SDL's
// audio thread. The mixer in use is swapped only while the device is locked, so a world that goes
// away (a restart) is never mixed from after it is gone.
#include <SDL2/SDL.h>
#include <atomic>
#include <string>

namespace engine {
class AudioMixer;
}

namespace backend {

class AudioDevice
{
  public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False (with Error()) when there is no sound device; the game then runs silent.
    bool Open();
    void Close();
    bool IsOpen() const { return m_device != 0; }
    const std::string& Error() const { return m_error; }
    int Rate() const { return m_rate; }
    int Channels() const { return m_channels; }

    // Holds the audio thread off (for swapping the mixer or tearing a world down); nests.
    void SetPaused(bool paused);
    // Muted, the mixer still plays on (its sources move with the game) but nothing reaches the speakers.
    void SetMuted(bool muted) { m_muted.store(muted); }
    bool IsMuted() const { return m_muted.load(); }
    void Lock();
    void Unlock();
    // Call with the device locked, or before it plays.
    void SetMixer(engine::AudioMixer* mixer) { m_mixer = mixer; }
    engine::AudioMixer* Mixer() const { return m_mixer; }

    // What the audio thread runs: fills out with frames of interleaved float samples (public for tests).
    void Fill(float* out, int frames);

  private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID m_device = 0;
    engine::AudioMixer* m_mixer = nullptr;
    int m_rate = 48000;
    int m_channels = 2;
    bool m_started = false;
    std::atomic<bool> m_muted{false};
    std::string m_error;
};

} // namespace backend
