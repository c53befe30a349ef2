#include "game/modules/mainpage/MainPageCoinCounter.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/ui/AmountText.h"
#include "game/ui/OVText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {

// An amount as a double, near enough for the running counter (which shows six digits at most).
double ApproximateAmount(const Core::Utils::AlphasInt& amount)
{
    return std::strtod(amount.Body().c_str(), nullptr);
}

// The decimal text of a whole double, every digit written out.
std::string WholeText(double whole)
{
    char buf[400];
    int n = std::snprintf(buf, sizeof buf, "%.0f", whole);
    return n > 0 && static_cast<size_t>(n) < sizeof buf ? std::string(buf, static_cast<size_t>(n)) : "0";
}

} // namespace

void MainPageCoinCounter::Show(const Core::Utils::AlphasInt& gold)
{
    Core::AmountText::Show(m_page.m_CoinText.Get(), gold.Body());
    mOldScore = ApproximateAmount(gold);
}

void MainPageCoinCounter::RunTo(const Core::Utils::AlphasInt& gold, bool pulse)
{
    if (auto* t = pulse ? m_page.m_CoinText.Get() : nullptr)
    {
        engine::GameObject* node = &t->GetGameObject();
        auto& tweens = engine::World::Current().Get<engine::Tweens>();
        if (mPulse && mPulse->IsActive())
        {
            mPulse->Kill();
        }
        node->GetTransform().SetLocalScale(glm::vec3(1.0f));
        engine::Ref<engine::GameObject> keep(node);
        mPulse = tweens.Scale(node, 0.6f, 0.1f);
        mPulse->SetDisplayOnly().OnComplete([keep] {
            if (auto* n = keep.Get())
            {
                engine::World::Current().Get<engine::Tweens>().Scale(n, 1.0f, 0.1f);
            }
        });
    }
    double to = ApproximateAmount(gold);
    // Laps can pay faster than a step runs: a step still waiting takes the newer amount instead of
    // queueing behind it, so the counter never falls further and further behind the gold.
    if (!mScoreSequence.empty())
    {
        mScoreSequence.back().to = to;
        mScoreSequence.back().toText = gold.Body();
    }
    else
    {
        mScoreSequence.push_back({mOldScore, to, gold.Body()});
    }
    mOldScore = to;
    if (!mScoreTween || !mScoreTween->IsActive())
    {
        StartNextScore();
    }
}

void MainPageCoinCounter::StartNextScore()
{
    if (mScoreSequence.empty())
    {
        mScoreTween.reset();
        return;
    }
    ScoreStep step = mScoreSequence.front();
    mScoreSequence.pop_front();
    // The counter runs through the amounts themselves, each shown as any amount is, so crossing
    // into the next unit never shows digits of one unit with the suffix of the other.
    auto progress = std::make_shared<float>(0.0f);
    auto& tweens = engine::World::Current().Get<engine::Tweens>();
    mScoreTween = tweens.To([progress] { return *progress; },
                            [this, progress, from = step.from, to = step.to](float t) {
                                *progress = t;
                                double shown = std::floor(from + (to - from) * static_cast<double>(t));
                                // Past what a double holds the counter just waits for the end.
                                if (std::isfinite(shown))
                                {
                                    Core::AmountText::Show(m_page.m_CoinText.Get(), WholeText(shown));
                                }
                            },
                            1.0f, 0.4f, &m_page);
    mScoreTween->SetDisplayOnly().OnComplete([this, step] {
        // The last step lands on the exact amount, free of float rounding.
        Core::AmountText::Show(m_page.m_CoinText.Get(), step.toText);
        StartNextScore();
    });
}

} // namespace Com::Orvane::Scripts::Module::MainPage
