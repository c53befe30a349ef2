#pragma once
// A timeline of tweens, intervals and callbacks, itself a tween (delay, loops, ease of its time).
// Members start (and read their start values) when the timeline first reaches them, so tweens
// appended one after another on the same value chain up.
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

class Sequence : public Tween
{
  public:
    Sequence();

    // After everything so far.
    Sequence& Append(TweenPtr tween);
    // Together with the last appended member.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    float Duration() const override { return m_duration; }

  protected:
    void Apply(float time, bool backwards) override;
    void OnLoopStart() override;

  private:
    struct Item
    {
        TweenPtr tween;
        std::function<void()> callback;
        float start = 0.0f;
        float length = 0.0f;
        double applied = -1.0;
    };
    bool Adopt(const TweenPtr& tween);

    std::vector<Item> m_items;
    float m_duration = 0.0f;
    float m_lastStart = 0.0f;
    double m_previous = -1.0;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine
