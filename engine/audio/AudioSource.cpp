/*
 * Holds the playback state of one source. Play rewinds both positions and registers with the
 * world's mixer, whose Update then calls AdvanceTime to move game time on and to loop or stop at
 * the clip's end. Pausing leaves the source registered but makes IsPlaying false, so time and
 * mixing both stand still.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioSource::Play()
{
    if (!clip)
    {
        return;
    }
    m_time = 0.0f;
    mixCursor = 0.0;
    m_paused = false;
    m_playing = true;
    GetGameObject().GetWorld().Get<AudioMixer>().Add(this);
}

void AudioSource::Pause()
{
    if (m_playing)
    {
        m_paused = true;
    }
}

void AudioSource::UnPause()
{
    m_paused = false;
}

void AudioSource::Stop()
{
    m_playing = false;
    m_paused = false;
    m_time = 0.0f;
    if (auto* mixer = GetGameObject().GetWorld().Find<AudioMixer>())
    {
        mixer->Remove(this);
    }
}

void AudioSource::OnDestroy()
{
    Stop();
}

void AudioSource::AdvanceTime(float dt)
{
    if (!m_playing || m_paused || !clip)
    {
        return;
    }
    float length = clip->Length();
    m_time += dt * pitch;
    if (m_time >= length)
    {
        if (loop && length > 0)
        {
            // One step can cover several lengths: 2.5 seconds in a 1-second clip leaves 0.5.
            while (m_time >= length)
            {
                m_time -= length;
            }
        }
        else
        {
            Stop();
        }
    }
}

} // namespace engine
