/*
 * Keeps the list of playing sources, moves their time on, mixes their samples and caches loaded
 * clips. AudioSource::Play and Stop add and remove entries; Update advances game time, while Mix
 * advances each source's mixCursor separately. One mutex guards both the list and the cache. The
 * list holds raw pointers, so a source must be removed before it dies, which its OnDestroy does
 * through Stop.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioMixer& AudioMixer::Current()
{
    return World::Current().Get<AudioMixer>();
}

std::shared_ptr<AudioClip> AudioMixer::LoadClip(const std::string& path)
{
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_clips.find(path); it != m_clips.end())
        {
            return it->second;
        }
    }
    // Loading happens outside the lock, so reading a file does not hold up Mix. A failed load is
    // not cached, and the next call tries again.
    auto clip = AudioClip::Load(World::Current().GetResources(), path);
    if (clip)
    {
        std::lock_guard lock(m_mutex);
        m_clips[path] = clip;
    }
    return clip;
}

void AudioMixer::Add(AudioSource* source)
{
    std::lock_guard lock(m_mutex);
    if (std::find(m_playing.begin(), m_playing.end(), source) == m_playing.end())
    {
        m_playing.push_back(source);
    }
}

void AudioMixer::Remove(AudioSource* source)
{
    std::lock_guard lock(m_mutex);
    m_playing.erase(std::remove(m_playing.begin(), m_playing.end(), source), m_playing.end());
}

size_t AudioMixer::PlayingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_playing.size();
}

void AudioMixer::Update()
{
    std::vector<AudioSource*> playing;
    {
        std::lock_guard lock(m_mutex);
        // Iterates over a copy without the lock, because AdvanceTime can end in Stop, and that
        // calls Remove, which locks the same non-recursive mutex and erases from m_playing.
        playing = m_playing;
    }
    float dt = World::Current().GetTime().deltaTime;
    for (AudioSource* s : playing)
    {
        s->AdvanceTime(dt);
    }
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate)
{
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    std::lock_guard lock(m_mutex);
    for (AudioSource* s : m_playing)
    {
        const AudioClip* clip = s->clip.get();
        if (!clip || !s->IsPlaying() || clip->Frames() == 0)
        {
            continue;
        }
        // Clip frames to move per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device
        // steps by 0.5, so each clip frame is used twice.
        double step = static_cast<double>(clip->sampleRate) / rate * s->pitch;
        double total = static_cast<double>(clip->Frames());
        float gain = s->volume * masterVolume;
        for (int f = 0; f < frames; ++f)
        {
            if (s->mixCursor >= total)
            {
                if (!s->loop)
                {
                    break;
                }
                // Subtracting the length instead of resetting to zero keeps the overshoot: 100.25
                // in a 100-frame clip continues at 0.25.
                s->mixCursor -= total;
            }
            auto frame = static_cast<size_t>(s->mixCursor);
            for (int c = 0; c < channels; ++c)
            {
                // Output channels beyond the clip's own repeat its last one, so a mono clip
                // reaches both sides of a stereo device.
                int from = std::min(c, clip->channels - 1);
                out[static_cast<size_t>(f) * static_cast<size_t>(channels) + static_cast<size_t>(c)] +=
                    clip->samples[frame * static_cast<size_t>(clip->channels) + static_cast<size_t>(from)] *
                    gain;
            }
            s->mixCursor += step;
        }
    }
    for (size_t i = 0; i < static_cast<size_t>(frames) * static_cast<size_t>(channels); ++i)
    {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

} // namespace engine
