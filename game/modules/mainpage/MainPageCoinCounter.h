#pragma once
// The top bar's gold counter: a pulse on every change, and a run through the amounts in between,
// each step 0.4 s, landing on the exact amount.
#include "engine/tween/Tween.h"
#include "game/numbers/AlphasInt.h"

#include <deque>
#include <string>

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageView;

class MainPageCoinCounter
{
  public:
    explicit MainPageCoinCounter(MainPageView& page) : m_page(page) {}

    // Shows the amount at once, with no run.
    void Show(const Core::Utils::AlphasInt& gold);
    // Runs the counter on to the new amount, with a pulse when asked (only on the bare page).
    void RunTo(const Core::Utils::AlphasInt& gold, bool pulse);

    // The gold amount the counter last ran to.
    double mOldScore = 0.0;

  private:
    void StartNextScore();

    struct ScoreStep
    {
        double from = 0.0;
        double to = 0.0;
        // The exact amount the step ends on.
        std::string toText;
    };
    MainPageView& m_page;
    std::deque<ScoreStep> mScoreSequence;
    engine::TweenPtr mScoreTween;
    engine::TweenPtr mPulse;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
