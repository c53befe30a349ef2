/*
 * Plays sounds through audio sources that are reused by clip name and tracked in named groups.
 * Play takes an idle source or builds one, joins it to its groups, sets its volume and starts it;
 * Stop returns it to the idle list, and a one-shot gets a delayed Stop. The level asked for is
 * kept apart from the saved music and effects volumes, so ApplyVolumes can work out the final
 * volume again after a setting changes.
 */
#include "game/ui/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/persistence/GameDataManager.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Core {

namespace {

// Held per world. The default switches read the store at each call, so a changed setting counts
// from the next Play by name; callers can replace them through the references handed out below.
struct Switches
{
    std::function<bool()> music = [] { return GameDataManager::GetBool("backgroundmusicon", true); };
    std::function<bool()> effects = [] { return GameDataManager::GetBool("musiceffecton", true); };
    engine::Ref<AudioManager> manager;
};

Switches& State()
{
    return engine::World::Current().Get<Switches>();
}

void Prune(std::vector<engine::Ref<engine::AudioSource>>& list)
{
    std::erase_if(list, [](const auto& r) { return !r; });
}

} // namespace

std::function<bool()>& AudioManager::BackgroundMusicOn()
{
    return State().music;
}
std::function<bool()>& AudioManager::MusicEffectOn()
{
    return State().effects;
}

namespace {
// An unreadable or out-of-range stored volume reads as full or clamps into range.
float StoredVolume(const char* key)
{
    float v = GameDataManager::GetFloat(key, 1.0f);
    // The finite test is needed because clamp lets NaN through, every ordering comparison with it
    // being false.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
} // namespace

float AudioManager::MusicVolume()
{
    return StoredVolume(MusicVolumeKey);
}
float AudioManager::EffectsVolume()
{
    return StoredVolume(EffectsVolumeKey);
}

float AudioManager::ScaleOf(engine::AudioSource* source)
{
    // Membership of "BGM" alone decides which saved volume applies.
    auto& music = groups["BGM"];
    bool isMusic =
        std::any_of(music.begin(), music.end(), [source](const auto& r) { return r.Get() == source; });
    return isMusic ? MusicVolume() : EffectsVolume();
}

void AudioManager::ApplyVolumes()
{
    // "Default" holds every source played, so this walk reaches all of them. A level of 0.5 under
    // a saved volume of 0.4 gives 0.2.
    for (auto* s : GetGroup("Default"))
    {
        auto it = m_levels.find(s);
        s->volume = (it == m_levels.end() ? 1.0f : it->second) * ScaleOf(s);
    }
}

AudioManager& AudioManager::Instance()
{
    Switches& s = State();
    // A manager already on the root node is taken over before a new one is added, so the world
    // does not end up with two.
    if (!s.manager)
    {
        engine::GameObject* node = engine::World::Current().GetScene().FindRoot("AudioManager");
        if (!node)
        {
            node = engine::GameObject::Create("AudioManager");
            node->SetDontDestroyOnLoad();
        }
        auto* m = node->GetComponent<AudioManager>();
        s.manager = m ? m : node->AddComponent<AudioManager>();
    }
    return *s.manager.Get();
}

engine::AudioSource* AudioManager::Pop(const std::string& name)
{
    auto& idle = audioSources[name];
    Prune(idle);
    if (idle.empty())
    {
        auto clip = engine::World::Current().Get<engine::AudioMixer>().LoadClip(ResourcePath + name);
        if (!clip)
        {
            return nullptr;
        }
        engine::GameObject* node = engine::GameObject::Create(name, &GetGameObject());
        auto* source = node->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->pitch = 1.0f;
        idle.emplace_back(source);
    }
    engine::AudioSource* out = idle.back().Get();
    // The source leaves the idle list while in use, so two plays of one name never share it.
    idle.pop_back();
    return out;
}

void AudioManager::Push(engine::AudioSource* source)
{
    if (!source)
    {
        return;
    }
    auto& idle = audioSources[source->Name()];
    // Stopping a source twice must not list it twice, or Pop could hand it to two players at once.
    if (std::none_of(idle.begin(), idle.end(), [source](const auto& r) { return r.Get() == source; }))
    {
        idle.emplace_back(source);
    }
}

size_t AudioManager::IdleCount(const std::string& name)
{
    auto& idle = audioSources[name];
    Prune(idle);
    return idle.size();
}

engine::AudioSource* AudioManager::Play(const std::string& name, float volume, bool loop,
                                        const std::string& group)
{
    // The switch is asked before Pop, so a muted sound loads no clip and builds no source. The
    // overload taking a source does not ask it.
    bool allowed = group == "BGM" ? BackgroundMusicOn()() : MusicEffectOn()();
    if (!allowed)
    {
        return nullptr;
    }
    engine::AudioSource* source = Pop(name);
    if (!source)
    {
        return nullptr;
    }
    return Play(source, volume, loop, group);
}

engine::AudioSource* AudioManager::Play(engine::AudioSource* source, float volume, bool loop,
                                        const std::string& group)
{
    if (!source)
    {
        return nullptr;
    }
    // Every played source is a member of "Default"; the caller's group is kept as the game names it.
    JoinGroup("Default", source);
    // Groups are joined before the volume is set, because ScaleOf looks the source up in "BGM".
    if (group != "Default")
    {
        JoinGroup(group, source);
    }
    m_levels[source] = volume;
    source->volume = volume * ScaleOf(source);
    source->loop = loop;
    source->Play();
    // Numbers this play, so that the timer below can tell it from a later one on the same source.
    unsigned play = ++m_plays[source];
    if (!loop && source->clip)
    {
        engine::Ref<engine::AudioSource> ref(source);
        // A 3-second clip at pitch 1.5 ends after 2 seconds; the floor keeps a zero or negative
        // pitch from breaking the division.
        float length = source->clip->Length() / std::max(0.01f, source->pitch);
        Invoke(
            [this, ref, play] {
                // If the source was played again meanwhile, its count has moved from 1 to 2, say,
                // and the first play's timer leaves the new sound alone. A source set to loop
                // since then also plays on.
                if (ref && !ref->loop && m_plays[ref.Get()] == play)
                {
                    Stop(ref.Get());
                }
            },
            length);
    }
    return source;
}

void AudioManager::Pause(engine::AudioSource* source)
{
    if (source)
    {
        // A paused source stays out of the idle list; only Stop puts it back.
        source->Pause();
    }
}

void AudioManager::UnPause(engine::AudioSource* source)
{
    if (source)
    {
        source->UnPause();
    }
}

void AudioManager::Stop(engine::AudioSource* source)
{
    if (source)
    {
        source->Stop();
        Push(source);
    }
}

void AudioManager::SetVolume(engine::AudioSource* source, float volume)
{
    if (source)
    {
        // Remembers the unscaled level, which ApplyVolumes needs later.
        m_levels[source] = volume;
        source->volume = volume * ScaleOf(source);
    }
}

std::vector<engine::AudioSource*> AudioManager::GetGroup(const std::string& group)
{
    auto& list = groups[group];
    Prune(list);
    // The result is a copy, so callers can loop over it while the group itself changes. An unknown
    // name gives an empty list.
    std::vector<engine::AudioSource*> out;
    for (auto& r : list)
    {
        out.push_back(r.Get());
    }
    return out;
}

void AudioManager::JoinGroup(const std::string& group, engine::AudioSource* source)
{
    auto& list = groups[group];
    if (std::none_of(list.begin(), list.end(), [source](const auto& r) { return r.Get() == source; }))
    {
        list.emplace_back(source);
    }
}

void AudioManager::StopGroup(const std::string& group)
{
    // Members stay in their group after stopping, so idle ones are stopped again here; the
    // duplicate test in Push makes that harmless.
    for (auto* s : GetGroup(group))
    {
        Stop(s);
    }
}

} // namespace Com::Orvane::Core
