/*
 * Turns a position in seconds into a loop number and a time within that loop, and shows it through
 * the virtual Apply. Advance, Complete and sequences all go through Goto, which starts the tween
 * on first use, closes the loop it leaves, calls back and finishes. m_killed is final, while
 * m_completed only records that the end was reached, so a completed sequence member can still be
 * moved. Running a callback needs the tween to be owned by a shared_ptr.
 */
#include "engine/tween/Tween.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {
// Sums of frame times in float drift below exact ends; this much short of the end counts as there.
constexpr double kEndSlack = 1e-6;
} // namespace

Tween& Tween::SetEase(Ease ease)
{
    m_ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    m_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetTarget(const Object* target)
{
    m_hasTarget = target != nullptr;
    // Kept only to compare addresses in IsTarget; whether the object still lives is read from the
    // token.
    m_targetKey = target;
    m_target = target ? target->Token() : std::weak_ptr<Object*>();
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate)
{
    m_independent = independentUpdate;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn)
{
    m_onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn)
{
    m_onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn)
{
    m_onStep = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn)
{
    m_onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn)
{
    m_onKill = std::move(fn);
    return *this;
}

double Tween::FullDuration() const
{
    if (m_loops < 0)
    {
        return -1.0;
    }
    return m_delay + static_cast<double>(Duration()) * m_loops;
}

bool Tween::TargetLost() const
{
    if (!m_hasTarget)
    {
        return false;
    }
    auto alive = m_target.lock();
    return !alive || *alive == nullptr;
}

void Tween::Call(const std::function<void()>& fn)
{
    if (fn)
    {
        // A callback may drop the last handle to this tween; keep it alive until the call returns.
        auto keep = shared_from_this();
        fn();
    }
}

void Tween::MarkKilled()
{
    if (m_killed)
    {
        return;
    }
    // Set before the callback, so a Kill from inside it returns at once.
    m_killed = true;
    // A tween whose target is gone ends without a word.
    if (!TargetLost())
    {
        Call(m_onKill);
    }
}

void Tween::Finish()
{
    if (!m_completed)
    {
        m_completed = true;
        Call(m_onComplete);
    }
    // A sequence member stays unkilled, since its sequence may move it again in a later loop.
    if (!m_inSequence)
    {
        MarkKilled();
    }
}

bool Tween::Goto(double position)
{
    if (m_killed)
    {
        return false;
    }
    if (TargetLost())
    {
        m_killed = true;
        return false;
    }
    m_position = position;
    if (position < m_delay)
    {
        return true;
    }
    if (!m_started)
    {
        m_started = true;
        Startup();
        Call(m_onStart);
        if (m_killed)
        {
            return false;
        }
    }
    double p = position - m_delay;
    double d = Duration();
    bool endless = m_loops < 0;
    int loops = endless ? INT_MAX : m_loops;
    int loop = 0;
    double local = 0.0;
    bool done = false;
    if (d <= 0.0)
    {
        // A tween without length goes straight to its last loop, which also avoids dividing by
        // zero below.
        loop = endless ? 0 : loops - 1;
        local = 0.0;
        done = !endless;
    }
    else if (!endless && p >= d * loops - kEndSlack)
    {
        // Stays at the full length of the last loop; the division below would give the start of a
        // loop past the last one.
        loop = loops - 1;
        local = d;
        done = true;
    }
    else
    {
        // With d = 2 and four loops, p = 5 gives loop 2 and local time 1.
        double whole = std::floor(p / d);
        loop = whole >= INT_MAX ? INT_MAX - 1 : static_cast<int>(whole);
        local = p - whole * d;
    }
    if (loop != m_lastLoop)
    {
        if (m_lastLoop >= 0 && d > 0.0)
        {
            // Close the loop being left, so its end state and end callbacks are not skipped.
            bool wasBackwards = m_loopType == LoopType::Yoyo && (m_lastLoop % 2) == 1;
            Apply(static_cast<float>(wasBackwards ? 0.0 : d), wasBackwards);
        }
        // One long step can cross several loops: going from loop 0 to loop 3 reports three step
        // completions, though only loop 0 is shown at its end.
        for (int i = std::max(m_lastLoop, 0); i < loop && m_lastLoop >= 0; ++i)
        {
            ++m_completedLoops;
            Call(m_onStep);
        }
        m_lastLoop = loop;
        OnLoopStart();
    }
    // Yoyo mirrors odd loops: 0.5 seconds into a loop of 2 seconds shows time 1.5.
    bool backwards = m_loopType == LoopType::Yoyo && (loop % 2) == 1;
    Apply(static_cast<float>(backwards ? d - local : local), backwards);
    Call(m_onUpdate);
    if (done && !m_completed)
    {
        ++m_completedLoops;
        Call(m_onStep);
        Finish();
        return false;
    }
    return !done;
}

bool Tween::Advance(double dt)
{
    if (m_killed)
    {
        return false;
    }
    if (m_paused)
    {
        return true;
    }
    return Goto(m_position + dt);
}

void Tween::Complete()
{
    if (m_killed)
    {
        return;
    }
    if (m_loops < 0)
    {
        // An endless tween completes at the end of the loop it is in.
        double d = Duration();
        double p = std::max(0.0, m_position - m_delay);
        // Stopping half the slack short keeps the position inside the current loop: with d = 2 and
        // p = 5 the end is just under 6, as exactly 6 would open loop 3.
        double end = d > 0.0 ? (std::floor(p / d) + 1.0) * d - kEndSlack * 0.5 : 0.0;
        Goto(m_delay + end);
        if (!m_killed)
        {
            Finish();
        }
        return;
    }
    // A second past the end, so rounding cannot leave the position short of it.
    Goto(FullDuration() + 1.0);
    if (!m_killed && !m_inSequence)
    {
        Finish();
    }
}

void Tween::Kill(bool complete)
{
    if (m_killed)
    {
        return;
    }
    if (complete)
    {
        Complete();
    }
    MarkKilled();
}

Tweener::Tweener(float duration, std::function<void()> startup, std::function<void(float)> apply)
    : m_duration(duration > 0.0f ? duration : 0.0f), m_startup(std::move(startup)), m_apply(std::move(apply))
{
}

void Tweener::Startup()
{
    if (m_startup)
    {
        m_startup();
    }
}

void Tweener::Apply(float time, bool /*backwards*/)
{
    // Without a duration the share is 1, so the end value shows at once.
    float share = m_duration > 0.0f ? time / m_duration : 1.0f;
    m_apply(EaseValue(m_ease, share));
}

} // namespace engine
