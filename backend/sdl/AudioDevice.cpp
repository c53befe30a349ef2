/*
 * Opens an SDL output device and, on each callback, turns the byte request into frames that Fill()
 * zeroes, mixes and clips. Open() must succeed before pausing or locking has any effect; Close()
 * can be repeated and also runs on destruction.
 */
#include "backend/sdl/AudioDevice.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cstring>

namespace backend {

AudioDevice::~AudioDevice()
{
    Close();
}

bool AudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        m_error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so Close() still shuts the subsystem down if that open
    // fails.
    m_started = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    // Only the rate may differ from the request; SDL converts the rest, so Fill() can rely on
    // float samples.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0)
    {
        m_error = std::string("no audio device: ") + SDL_GetError();
        return false;
    }
    m_rate = have.freq;
    m_channels = have.channels;
    // SDL opens devices paused, so callbacks start here, once the rate and channel count they read
    // are set.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioDevice::Close()
{
    if (m_device != 0)
    {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    m_mixer = nullptr;
    if (m_started)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_started = false;
    }
}

void AudioDevice::SetPaused(bool paused)
{
    if (m_device != 0)
    {
        SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
    }
}

void AudioDevice::Lock()
{
    if (m_device != 0)
    {
        SDL_LockAudioDevice(m_device);
    }
}

void AudioDevice::Unlock()
{
    if (m_device != 0)
    {
        SDL_UnlockAudioDevice(m_device);
    }
}

void AudioDevice::Fill(float* out, int frames)
{
    // Without a mixer, this silence is what plays.
    std::fill(out, out + static_cast<size_t>(frames) * m_channels, 0.0f);
    if (m_mixer)
    {
        m_mixer->Mix(out, frames, m_channels, m_rate);
    }
    // Several loud sources can sum past full scale; clip rather than wrap.
    const float gain = m_muted.load() ? 0.0f : 1.0f;
    for (int i = 0; i < frames * m_channels; ++i)
    {
        out[i] = std::clamp(out[i], -1.0f, 1.0f) * gain;
    }
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes)
{
    auto* device = static_cast<AudioDevice*>(self);
    // With two channels a frame takes 8 bytes, so 8192 bytes give 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float) * device->m_channels);
    device->Fill(reinterpret_cast<float*>(stream), frames);
}

} // namespace backend
