/*
 * Plays keyframe curves on a node by sampling each playing clip, blending the samples by weight
 * and combining the result with a saved rest state. Template data passes through
 * KeyframeClip::FromJson into m_set, which holds the clips and the states of those playing. Play
 * and CrossFade change those states, and Advance moves them on each update; all three then call
 * Apply, which asks Value for the blend and writes it to the node. The rest state has to be saved
 * before the first write, so Play is the only way in from an idle player and CrossFade goes
 * through it.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Matching is exact, case included, and a property absent from this table cannot be given a track
// in a template.
constexpr std::pair<const char*, ClipProperty> kProperties[] = {{"rotation", ClipProperty::Rotation},
                                                                {"scale", ClipProperty::Scale},
                                                                {"x", ClipProperty::X},
                                                                {"y", ClipProperty::Y},
                                                                {"alpha", ClipProperty::Alpha}};
constexpr std::pair<const char*, KeyEase> kEases[] = {{"linear", KeyEase::Linear},
                                                      {"in", KeyEase::In},
                                                      {"out", KeyEase::Out},
                                                      {"inOut", KeyEase::InOut},
                                                      {"step", KeyEase::Step}};

// Maps progress u in 0..1 to the share of the way from one key's value to the next. At u = 0.5, In
// gives 0.25, Out gives 1 - 0.125 = 0.875, and the two halves of InOut meet at 0.5.
float Ease(KeyEase ease, float u)
{
    switch (ease)
    {
    case KeyEase::Linear:
        return u;
    case KeyEase::In:
        return u * u;
    case KeyEase::Out: {
        float v = 1.0f - u;
        return 1.0f - v * v * v;
    }
    case KeyEase::InOut:
        return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
    case KeyEase::Step:
        return u >= 1.0f ? 1.0f : 0.0f;
    }
    return u;
}

// An angle brought into (-180, 180], so that a finished spin of whole turns blends into a clip near
// rest without winding back through every turn.
float WrapDegrees(float d)
{
    // fmod keeps the sign of d, so w lies strictly between -360 and 360 and one correction is
    // enough: 270 becomes -90, 720 becomes 0, and -180 becomes 180.
    float w = std::fmod(d, 360.0f);
    if (w > 180.0f)
    {
        w -= 360.0f;
    }
    else if (w <= -180.0f)
    {
        w += 360.0f;
    }
    return w;
}

} // namespace

// Factors rest at 1 and offsets at 0, so applying the neutral value leaves the rest state
// unchanged.
float KeyframeClip::Neutral(ClipProperty p)
{
    return p == ClipProperty::Scale || p == ClipProperty::Alpha ? 1.0f : 0.0f;
}

float KeyframeClip::Sample(ClipProperty p, float time) const
{
    const auto& keys = tracks[static_cast<size_t>(p)];
    if (keys.empty())
    {
        return Neutral(p);
    }
    float t = time;
    if (loop && length > 0.0f)
    {
        // A loop folds time into [0, length): with length 1, 2.5 samples at 0.5 and -0.25 at 0.75.
        // A time of exactly length samples at 0, so a looping clip does not reach keys placed at
        // or after its length.
        t = std::fmod(time, length);
        if (t < 0.0f)
        {
            t += length;
        }
    }
    if (t <= keys.front().time)
    {
        return keys.front().value;
    }
    // Finds the first key later than t and eases towards it from the key before. Two keys may
    // share a time to make a jump: with (0, 0), (1, 10), (1, 20), a time just under 1 gives nearly
    // 10, while 1 itself passes both keys and gives 20.
    for (size_t k = 1; k < keys.size(); ++k)
    {
        const ClipKey& a = keys[k - 1];
        const ClipKey& b = keys[k];
        if (t < b.time)
        {
            float span = b.time - a.time;
            float u = span > 0.0f ? (t - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * Ease(b.ease, u);
        }
    }
    return keys.back().value;
}

std::optional<KeyframeClip> KeyframeClip::FromJson(const nlohmann::json& j)
{
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    {
        Log::Error("ANIMATION: a keyframe clip has no name");
        return std::nullopt;
    }
    KeyframeClip clip;
    clip.name = j["name"].get<std::string>();
    // The floor keeps length above zero, which the fmod in Sample needs as its divisor.
    clip.length = std::max(0.01f, j.value("length", clip.length));
    // Any text other than exactly "Once" loops.
    clip.loop = j.value("wrap", std::string("Loop")) != "Once";
    auto tracks = j.find("tracks");
    if (tracks == j.end())
    {
        // A clip without tracks is valid and leaves the node at rest.
        return clip;
    }
    if (!tracks->is_object())
    {
        Log::Errorf("ANIMATION: clip '{}': tracks must be an object of properties", clip.name);
        return std::nullopt;
    }
    for (const auto& [property, keys] : tracks->items())
    {
        // Named in the capture: clang (and so clang-tidy) cannot capture a structured binding yet.
        const auto* kind = std::find_if(std::begin(kProperties), std::end(kProperties),
                                        [&name = property](const auto& k) { return name == k.first; });
        if (kind == std::end(kProperties) || !keys.is_array())
        {
            Log::Errorf("ANIMATION: clip '{}': unknown track '{}'", clip.name, property);
            return std::nullopt;
        }
        auto& track = clip.tracks[static_cast<size_t>(kind->second)];
        for (const auto& key : keys)
        {
            bool ok = key.is_array() && key.size() >= 2 && key[0].is_number() && key[1].is_number();
            ClipKey k;
            if (ok)
            {
                k.time = key[0].get<float>();
                k.value = key[1].get<float>();
                // Sample relies on keys in time order. Equal times pass; an earlier one rejects
                // the whole clip.
                ok = track.empty() || k.time >= track.back().time;
            }
            if (ok && key.size() >= 3)
            {
                // An ease that is not a string becomes an empty name, which matches nothing in
                // kEases, so the key is rejected instead of falling back to linear.
                std::string ease = key[2].is_string() ? key[2].get<std::string>() : std::string();
                const auto* e = std::find_if(std::begin(kEases), std::end(kEases),
                                             [&](const auto& x) { return ease == x.first; });
                ok = e != std::end(kEases);
                k.ease = ok ? e->second : KeyEase::Linear;
            }
            if (!ok)
            {
                Log::Errorf("ANIMATION: clip '{}', track '{}': keys are [time, value, ease?] in time order",
                            clip.name, property);
                return std::nullopt;
            }
            track.push_back(k);
        }
    }
    return clip;
}

void ClipPlayer::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_set.Read(fields);
}

void ClipPlayer::OnEnable()
{
    // A player with states left from before continues them instead of restarting the default clip.
    if (m_set.StartsOnEnable())
    {
        Play(m_set.defaultClip);
    }
}

// A clip with a name already held is replaced at the same index, so a state playing it carries on
// at its current time with the new curves.
void ClipPlayer::AddClip(KeyframeClip clip)
{
    m_set.Add(std::move(clip));
}

// The pointer leads into the clip vector, so adding a clip can invalidate it.
const KeyframeClip* ClipPlayer::GetClip(const std::string& name) const
{
    return m_set.Get(name);
}

bool ClipPlayer::Play(const std::string& name)
{
    int i = m_set.FindToPlay(name, GetGameObject().Name());
    if (i < 0)
    {
        return false;
    }
    // The name is checked first so that an unknown one changes nothing. The rest state must be
    // taken before Apply overwrites the node, and applying at once shows the clip's first values
    // without waiting for an update.
    TakeRest();
    m_set.PlayOnly(static_cast<size_t>(i));
    Apply();
    return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float seconds)
{
    int i = m_set.FindToPlay(name, GetGameObject().Name());
    if (i < 0)
    {
        return false;
    }
    // FadeTo divides by seconds, so zero must not reach it. With nothing playing there is nothing
    // to fade from, and Play also takes the rest state that Apply needs.
    if (seconds <= 0.0f || m_set.states.empty())
    {
        return Play(name);
    }
    m_set.FadeTo(static_cast<size_t>(i), seconds);
    Apply();
    return true;
}

void ClipPlayer::Stop()
{
    // The states must go first: with none left, Value returns neutral values and Apply writes them
    // to every property touched so far, which restores the rest state.
    m_set.states.clear();
    if (m_hasRest)
    {
        Apply();
    }
}

// A clip played once still counts as playing after its end, because its state stays and holds the
// last values.
bool ClipPlayer::IsPlaying(const std::string& name) const
{
    // A clip fading out is no longer what plays.
    const auto* s = m_set.StateOf(name);
    return s && s->target > 0.0f;
}

float ClipPlayer::Weight(const std::string& name) const
{
    const auto* s = m_set.StateOf(name);
    return s ? s->weight : 0.0f;
}

// Time since the clip started, not wrapped for a loop; 0 when it is not playing.
float ClipPlayer::ClipTime(const std::string& name) const
{
    const auto* s = m_set.StateOf(name);
    return s ? s->time : 0.0f;
}

void ClipPlayer::Update()
{
    Advance(GetGameObject().GetWorld().GetTime().deltaTime);
}

void ClipPlayer::Advance(float dt)
{
    if (m_set.states.empty())
    {
        return;
    }
    // The last clip standing holds at full weight.
    m_set.Step(dt, [](const KeyframeClip&, const auto&) { return false; });
    Apply();
}

float ClipPlayer::Value(ClipProperty p) const
{
    float total = 0.0f, value = 0.0f;
    for (const auto& s : m_set.states)
    {
        const KeyframeClip& clip = m_set.clips[s.clip];
        float v = clip.Sample(p, s.time);
        // A finished spin holds still, so its whole turns can go; a running one keeps them, so that
        // fading it in stays smooth.
        bool finished = !clip.loop && s.time >= clip.length;
        value += s.weight * (p == ClipProperty::Rotation && finished ? WrapDegrees(v) : v);
        total += s.weight;
    }
    // Weight missing from a total of 1 goes to the neutral value. A lone scale of 1.5 at weight
    // 0.6 gives 0.9 + 0.4 * 1 = 1.3, so the node does not shrink when an interrupted fade leaves
    // the weights short.
    return value + std::max(0.0f, 1.0f - total) * KeyframeClip::Neutral(p);
}

void ClipPlayer::TakeRest()
{
    // Taken once and kept, even across Stop. Taking it again during play would record an animated
    // pose as rest, and the offsets would pile up.
    if (m_hasRest)
    {
        return;
    }
    m_hasRest = true;
    GameObject& node = GetGameObject();
    m_restRotation = node.GetTransform().LocalRotation();
    m_restScale = node.GetTransform().LocalScale();
    if (auto* rt = node.GetComponent<ui::RectTransform>())
    {
        m_restPosition = rt->anchoredPosition;
    }
    else
    {
        m_restPosition = glm::vec2(node.GetTransform().LocalPosition());
    }
    // Apply must look for the alpha's owner in this same order, or it would scale one component by
    // the other's rest alpha.
    if (auto* group = node.GetComponent<ui::CanvasGroup>())
    {
        m_restAlpha = group->alpha;
    }
    else if (auto* graphic = node.GetComponent<ui::Graphic>())
    {
        m_restAlpha = graphic->color.a;
    }
}

void ClipPlayer::Apply()
{
    // Only what some clip moves (or moved, when putting the rest back) is written, so a player of
    // turns leaves tweens of the position alone.
    std::array<bool, static_cast<size_t>(ClipProperty::Count)> write{};
    for (size_t p = 0; p < write.size(); ++p)
    {
        for (const auto& s : m_set.states)
        {
            write[p] = write[p] || m_set.clips[s.clip].Has(static_cast<ClipProperty>(p));
        }
        write[p] = write[p] || (m_set.states.empty() && m_touched[p]);
        m_touched[p] = m_touched[p] || write[p];
    }
    auto writes = [&](ClipProperty p) { return write[static_cast<size_t>(p)]; };
    GameObject& node = GetGameObject();
    Transform& tr = node.GetTransform();
    if (writes(ClipProperty::Rotation))
    {
        float deg = Value(ClipProperty::Rotation);
        // Multiplying on the right turns the node about its own z axis as the rest rotation leaves
        // it.
        tr.SetLocalRotation(m_restRotation * glm::angleAxis(glm::radians(deg), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    if (writes(ClipProperty::Scale))
    {
        tr.SetLocalScale(m_restScale * Value(ClipProperty::Scale));
    }
    bool mx = writes(ClipProperty::X), my = writes(ClipProperty::Y);
    if (mx || my)
    {
        glm::vec2 at = m_restPosition + glm::vec2(Value(ClipProperty::X), Value(ClipProperty::Y));
        if (auto* rt = node.GetComponent<ui::RectTransform>())
        {
            // An axis without a track keeps its current value instead of its rest value, so other
            // code can move y while a clip drives x.
            rt->anchoredPosition = {mx ? at.x : rt->anchoredPosition.x, my ? at.y : rt->anchoredPosition.y};
        }
        else
        {
            glm::vec3 p = tr.LocalPosition();
            tr.SetLocalPosition({mx ? at.x : p.x, my ? at.y : p.y, p.z});
        }
    }
    if (writes(ClipProperty::Alpha))
    {
        float alpha = m_restAlpha * Value(ClipProperty::Alpha);
        if (auto* group = node.GetComponent<ui::CanvasGroup>())
        {
            group->alpha = alpha;
        }
        else if (auto* graphic = node.GetComponent<ui::Graphic>())
        {
            graphic->color.a = alpha;
        }
    }
}

} // namespace engine
