#pragma once
// A tween: something that changes over game time, after an optional delay, through one or more
// loops (restart or yoyo), eased, and then completes. Tweens are made and run by the Tweens service;
// handles are shared pointers, valid after the tween ends (it then reads as inactive).
//
// A tween bound to a target (SetTarget, or the object a shortcut moves) ends quietly when the target
// is destroyed: no further change, no completion callback.
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

enum class LoopType
{
    Restart,
    Yoyo
};

class Tween : public std::enable_shared_from_this<Tween>
{
  public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    // loops: how many times to play (-1: without end); 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetTarget(const Object* target);
    // Runs on unscaled time when true.
    Tween& SetUpdate(bool independentUpdate);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // Whether anything is called back as it plays (start, update, loop, completion or kill).
    bool HasCallbacks() const { return m_onStart || m_onUpdate || m_onStep || m_onComplete || m_onKill; }
    // Its callbacks change only what is shown (a counter rolling on screen): a fast-forward may let
    // it end inside a long frame, its callbacks running at that frame's end.
    Tween& SetDisplayOnly(bool on = true)
    {
        m_displayOnly = on;
        return *this;
    }
    bool IsDisplayOnly() const { return m_displayOnly; }
    float Delay() const { return m_delay; }

    // Ends the tween; with complete it first jumps to its end and calls the completion callback.
    void Kill(bool complete = false);
    // Jumps to the end (the last loop's end) and completes. Endless tweens end their current loop.
    void Complete();
    void Pause() { m_paused = true; }
    void Play() { m_paused = false; }

    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return !m_killed && !m_paused; }
    bool IsComplete() const { return m_completed; }
    bool HasTarget() const { return m_hasTarget; }
    bool IsTarget(const Object* o) const { return m_hasTarget && m_targetKey == o; }
    Ease GetEase() const { return m_ease; }
    int Loops() const { return m_loops; }
    int CompletedLoops() const { return m_completedLoops; }
    bool IsIndependentUpdate() const { return m_independent; }
    // One loop, without the delay.
    virtual float Duration() const = 0;
    // Delay plus every loop; negative when endless.
    double FullDuration() const;

    // Moves the tween to `position` seconds from its creation (delay included). Used by the
    // service each frame and by sequences for their members; returns false once it has ended.
    bool Goto(double position);
    double Position() const { return m_position; }
    // Advances by dt; completes and returns false at the end.
    bool Advance(double dt);
    // Whether its target, if any, is gone.
    bool TargetLost() const;
    void MarkKilled();
    bool InSequence() const { return m_inSequence; }
    void SetInSequence() { m_inSequence = true; }

  protected:
    // Start values are taken when the tween first moves (after its delay).
    virtual void Startup() {}
    // Shows the state at `time` seconds into one loop, already turned around for yoyo.
    virtual void Apply(float time, bool backwards) = 0;
    virtual void OnLoopStart() {}

    Ease m_ease = Ease::OutQuad;

  private:
    void Call(const std::function<void()>& fn);
    void Finish();

    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    float m_delay = 0.0f;
    double m_position = 0.0;
    int m_completedLoops = 0;
    int m_lastLoop = -1;
    std::weak_ptr<Object*> m_target;
    const Object* m_targetKey = nullptr;
    bool m_hasTarget = false;
    bool m_independent = false;
    bool m_started = false;
    bool m_paused = false;
    bool m_killed = false;
    bool m_completed = false;
    bool m_inSequence = false;
    bool m_displayOnly = false;
    std::function<void()> m_onStart, m_onUpdate, m_onStep, m_onComplete, m_onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween of one value between its start (read when it starts) and an end value.
class Tweener : public Tween
{
  public:
    // startup reads the start values; apply shows the eased share (0..1, may leave it for no ease).
    Tweener(float duration, std::function<void()> startup, std::function<void(float)> apply);
    float Duration() const override { return m_duration; }

  protected:
    void Startup() override;
    void Apply(float time, bool backwards) override;

  private:
    float m_duration;
    std::function<void()> m_startup;
    std::function<void(float)> m_apply;
};

} // namespace engine
