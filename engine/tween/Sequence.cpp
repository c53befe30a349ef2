/*
 * Places tweens and callbacks on one timeline and plays them by seeking: Apply turns loop time
 * into eased timeline time and moves the members it has reached through their own Goto. Append and
 * Join read the m_duration and m_lastStart left by earlier building calls, so call order shapes
 * the timeline. The base class drives Apply and OnLoopStart.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence()
{
    // The base default, OutQuad, would slow the whole timeline towards its end.
    m_ease = Ease::Linear;
}

bool Sequence::Adopt(const TweenPtr& tween)
{
    if (!tween || tween.get() == this || tween->InSequence() || !tween->IsActive())
    {
        Log::Error("TWEEN: a sequence member must be a fresh tween that is in no other sequence");
        return false;
    }
    if (tween->Loops() < 0)
    {
        // Endless members would make the timeline endless; they play one loop.
        tween->SetLoops(1);
    }
    tween->SetInSequence();
    return true;
}

Sequence& Sequence::Insert(float at, TweenPtr tween)
{
    if (!Adopt(tween))
    {
        return *this;
    }
    at = std::max(0.0f, at);
    // Read once, after Adopt has ruled out endless loops, so it is not negative; later changes to
    // the member's delay or loops do not reach the timeline.
    float length = static_cast<float>(tween->FullDuration());
    m_items.push_back({std::move(tween), {}, at, length});
    m_lastStart = at;
    m_duration = std::max(m_duration, at + length);
    return *this;
}

Sequence& Sequence::Append(TweenPtr tween)
{
    return Insert(m_duration, std::move(tween));
}

Sequence& Sequence::Join(TweenPtr tween)
{
    return Insert(m_lastStart, std::move(tween));
}

Sequence& Sequence::AppendInterval(float seconds)
{
    m_duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    float s = std::max(0.0f, seconds);
    for (auto& item : m_items)
    {
        item.start += s;
    }
    m_lastStart += s;
    m_duration += s;
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn)
{
    at = std::max(0.0f, at);
    m_items.push_back({nullptr, std::move(fn), at, 0.0f});
    m_duration = std::max(m_duration, at);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn)
{
    return InsertCallback(m_duration, std::move(fn));
}

void Sequence::OnLoopStart()
{
    // Starts are at least 0, so a previous time of -1 lets a callback at 0 fire in a forward loop.
    m_previous = -1.0;
}

void Sequence::Apply(float time, bool backwards)
{
    double t = EaseValue(m_ease, m_duration > 0.0f ? time / m_duration : 1.0f) * m_duration;
    double prev = m_previous;
    m_previous = t;
    // Going forwards the later member wins on a shared value, going back the earlier one.
    bool forward = !backwards;
    auto visit = [&](Item& item) {
        if (!item.tween)
        {
            // The half-open range fires a callback once per pass: with start 1.0, a step from 0.9
            // to 1.1 fires it and the next step, from 1.1, does not.
            bool crossed =
                forward ? (prev < item.start && item.start <= t) : (t <= item.start && item.start < prev);
            if (crossed && item.callback)
            {
                auto keep = shared_from_this();
                item.callback();
            }
            return;
        }
        // A member never shown stays untouched until its start; one already shown is taken back to
        // local time 0, as a new loop needs.
        if (t < item.start && item.applied < 0.0)
        {
            return;
        }
        double local = std::clamp(t - item.start, 0.0, static_cast<double>(item.length));
        if (local == item.applied)
        {
            return;
        }
        item.applied = local;
        item.tween->Goto(local);
    };
    // Callbacks may append nothing here, but index loops keep us safe from any growth.
    size_t n = m_items.size();
    if (forward)
    {
        for (size_t i = 0; i < n && IsActive(); ++i)
        {
            visit(m_items[i]);
        }
    }
    else
    {
        for (size_t i = n; i-- > 0 && IsActive();)
        {
            visit(m_items[i]);
        }
    }
}

} // namespace engine
