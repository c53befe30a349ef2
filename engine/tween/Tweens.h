#pragma once
// The tweening service of a world: makes tweens and advances them once per frame (Update phase)
// in the order they were made, so of two tweens on one value the later one shows.
//
//     auto& tw = engine::World::Current().Get<engine::Tweens>();
//     tw.Move(car, {0, 0, -22}, 0.3f)->SetEase(engine::Ease::InSine).OnComplete([] { ... });
//     tw.To([&] { return slider.Value(); }, [&](float v) { slider.SetValue(v); }, 1.0f, 0.5f, &slider);
//
// A tween made during the tween phase first moves on the next frame.
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

class GameObject;

enum class TweenLogBehaviour
{
    ErrorsOnly,
    Default,
    Verbose
};

struct TweenSettings
{
    // Tweens are never recycled: handles stay valid after their tween ends. Asking for recycling
    // is refused with a warning.
    bool recycleAllByDefault = false;
    // On: an exception thrown by a tween's setter or callback is logged and ends that tween only.
    // Off: it goes through to the caller of the frame.
    bool useSafeMode = true;
    TweenLogBehaviour logBehaviour = TweenLogBehaviour::ErrorsOnly;
};

class Tweens : public System
{
  public:
    void Init(const TweenSettings& settings);
    const TweenSettings& Settings() const { return m_settings; }

    // A float from its getter's value (read when the tween starts) to `end`. The target, when given,
    // bounds the tween's life.
    TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                const Object* target = nullptr);
    // Shortcuts on a game object (its target).
    TweenPtr Move(GameObject* go, glm::vec3 end, float duration);
    TweenPtr MoveX(GameObject* go, float x, float duration);
    TweenPtr MoveY(GameObject* go, float y, float duration);
    TweenPtr LocalMove(GameObject* go, glm::vec3 end, float duration);
    TweenPtr LocalMoveX(GameObject* go, float x, float duration);
    TweenPtr Scale(GameObject* go, glm::vec3 end, float duration);
    TweenPtr Scale(GameObject* go, float end, float duration) { return Scale(go, glm::vec3(end), duration); }
    // Local rotation to Euler angles (degrees), the short way round.
    TweenPtr LocalRotate(GameObject* go, glm::vec3 endEuler, float duration);
    // Shakes the scale about its start value: `vibrato` shakes per second, each up to `strength`
    // (fading out), turning by up to `randomness` degrees from the previous direction; it ends on
    // the start scale.
    TweenPtr ShakeScale(GameObject* go, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f);
    // Calls fn after `delay` seconds.
    TweenPtr DelayedCall(float delay, std::function<void()> fn, const Object* target = nullptr);
    SequencePtr Sequence();

    // Ends every tween bound to the target; returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Running (not ended) tweens, members of sequences not counted.
    size_t ActiveCount() const;
    bool IsTweening(const Object* target) const;

    // Seconds until the first running tween ends (infinity when none will): a fast-forward takes
    // no frame past it, so a tween's completion comes on the frame it would frame by frame.
    double NextEnd() const;

    void Update() override;

  private:
    TweenPtr Add(TweenPtr tween);
    void Warn(const std::string& text) const;

    TweenSettings m_settings;
    std::vector<TweenPtr> m_tweens;
    std::vector<TweenPtr> m_added;
    bool m_updating = false;
};

} // namespace engine
