#pragma once
// The clips an animation component holds and the states of those playing, shared by the procedural
// `Animation` and the keyframe `ClipPlayer`: what differs between them is how a state is sampled
// and written, not how clips are found, started, faded and timed.
//
// Clip needs a `name` and a static `FromJson(json) -> std::optional<Clip>`.
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

template <typename Clip> class ClipSet
{
  public:
    struct State
    {
        size_t clip;
        float time = 0.0f;
        float weight = 1.0f;
        float target = 1.0f;
        float rate = 0.0f; // weight change per second
    };

    // Template fields "clips", "clip" (the default) and "playAutomatically".
    void Read(const nlohmann::json& fields)
    {
        if (auto it = fields.find("clips"); it != fields.end() && it->is_array())
        {
            for (const auto& c : *it)
            {
                if (auto clip = Clip::FromJson(c))
                {
                    Add(std::move(*clip));
                }
            }
        }
        defaultClip = fields.value("clip", defaultClip);
        playAutomatically = fields.value("playAutomatically", playAutomatically);
    }

    // A clip of a name already held replaces it; the first clip is the default one.
    void Add(Clip clip)
    {
        if (defaultClip.empty())
        {
            defaultClip = clip.name;
        }
        int existing = Find(clip.name);
        if (existing >= 0)
        {
            clips[static_cast<size_t>(existing)] = std::move(clip);
            return;
        }
        clips.push_back(std::move(clip));
    }

    int Find(const std::string& name) const
    {
        for (size_t i = 0; i < clips.size(); ++i)
        {
            if (clips[i].name == name)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    const Clip* Get(const std::string& name) const
    {
        int i = Find(name);
        return i < 0 ? nullptr : &clips[static_cast<size_t>(i)];
    }

    // The clip's index to play; -1 and one warning naming `owner` for a name it does not hold.
    int FindToPlay(const std::string& name, const std::string& owner) const
    {
        int i = Find(name);
        if (i < 0)
        {
            Log::Warningf("ANIMATION: '{}' has no clip '{}'", owner, name);
        }
        return i;
    }

    // Enabling the component starts the default clip unless something plays already.
    bool StartsOnEnable() const { return playAutomatically && !defaultClip.empty() && states.empty(); }

    // The state of a playing clip, or null.
    const State* StateOf(const std::string& name) const
    {
        int i = Find(name);
        for (const auto& s : states)
        {
            if (i >= 0 && s.clip == static_cast<size_t>(i))
            {
                return &s;
            }
        }
        return nullptr;
    }

    // Clip i from its beginning, alone.
    void PlayOnly(size_t i) { states.assign(1, State{i}); }

    // Clip i fades in and the others out over `seconds`; a clip already playing keeps its time, one
    // faded in starts from its beginning.
    void FadeTo(size_t i, float seconds)
    {
        float rate = 1.0f / seconds;
        bool found = false;
        for (auto& s : states)
        {
            bool mine = s.clip == i;
            found = found || mine;
            s.target = mine ? 1.0f : 0.0f;
            s.rate = rate;
        }
        if (!found)
        {
            states.push_back(State{i, 0.0f, 0.0f, 1.0f, rate});
        }
    }

    // Times and weights move on by dt; a clip faded out is done, and so is one `ended` says is.
    template <typename Ended> void Step(float dt, Ended ended)
    {
        for (auto& s : states)
        {
            s.time += dt;
            if (s.weight < s.target)
            {
                s.weight = std::min(s.target, s.weight + s.rate * dt);
            }
            else if (s.weight > s.target)
            {
                s.weight = std::max(s.target, s.weight - s.rate * dt);
            }
        }
        std::erase_if(states, [&](const State& s) {
            return (s.target <= 0.0f && s.weight <= 0.0f) || ended(clips[s.clip], s);
        });
    }

    std::vector<Clip> clips;
    std::vector<State> states;
    std::string defaultClip;
    bool playAutomatically = true;
};

} // namespace engine
