/*
 * Sets the experience bar from the player's level and experience, and holds a change back while
 * stars are flying. SetExpBar and OnStarsLaunched may come in either order: a bar that has already
 * moved returns to m_barBefore, and one that has not is left waiting. m_barPending marks the wait,
 * and the last OnStarArrived ends it by calling SetExpBar again.
 */
#include "game/modules/mainpage/MainPageExpBar.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/board/ExpStar.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::MainPage {

using Player::PlayerInfoModel;

void MainPageExpBar::SetExpBar()
{
    auto* bar = m_page.m_ExpSlider.Get();
    if (!bar)
    {
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    auto& model = MainPageModel::Instance();
    int level = player.RoleLevel();
    double from = model.OnLevelInfo(level);
    // With thresholds of 100 and 300, 150 experience gives (150 - 100) / (300 - 100) = 0.25.
    double to = model.OnLevelInfo(level + 1);
    // At the last level there is no next threshold: the bar stays full instead of dividing by zero.
    double value = to > from ? (static_cast<double>(player.RoleExp()) - from) / (to - from) : 1.0;
    if (ExpStar::InFlight() > 0)
    {
        m_barPending = true;
        return;
    }
    // Experience past the next threshold shows a full bar: 350 in the same example gives 1.25, cut
    // to 1.
    float shown = static_cast<float>(std::clamp(value, 0.0, 1.0));
    // A repeated call with the same value must not touch m_barBefore, or OnStarsLaunched would
    // have no earlier value to go back to.
    if (shown != bar->Value())
    {
        m_barBefore = bar->Value();
    }
    bar->SetValue(shown, false);
}

void MainPageExpBar::OnStarsLaunched(int /*count*/)
{
    // The merge's experience is already counted: the bar goes back until the stars bring it.
    if (auto* bar = m_page.m_ExpSlider.Get())
    {
        bar->SetValue(m_barBefore, false);
        m_barPending = true;
    }
}

void MainPageExpBar::OnStarArrived()
{
    auto* bar = m_page.m_ExpSlider.Get();
    if (!bar)
    {
        return;
    }
    auto& go = bar->GetGameObject();
    auto& tweens = m_page.GetGameObject().GetWorld().Get<engine::Tweens>();
    tweens.Kill(&go);
    // The yoyo returns to the size it started from, so a star landing in the middle of a bump
    // would leave the bar enlarged without this reset.
    go.GetTransform().SetLocalScale(glm::vec3(1.0f));
    tweens.Scale(&go, 1.08f, 0.08f)->SetLoops(2, engine::LoopType::Yoyo);
    // The count must already leave out the star that has just landed; otherwise the last one would
    // still find 1 and the bar would stay held back.
    if (m_barPending && ExpStar::InFlight() == 0)
    {
        m_barPending = false;
        SetExpBar();
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
