/*
 * Starts slides and fades after killing the tweens held by the same target. Slides use the
 * RectTransform as target and fades the CanvasGroup, so neither stops the other.
 */
#include "game/ui/ViewAnimator.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Com::Orvane::Core {

engine::TweenPtr ViewAnimator::MoveLocal(engine::GameObject* node, glm::vec3 to, float seconds)
{
    auto* rt = engine::ui::RectTransform::Of(node);
    engine::World::Current().Get<engine::Tweens>().Kill(rt);
    return engine::ui::UiTweens::AnchorPos3D(rt, to, seconds);
}

engine::TweenPtr ViewAnimator::Fade(engine::ui::CanvasGroup* group, float from, float to, float seconds)
{
    engine::World::Current().Get<engine::Tweens>().Kill(group);
    // Set at once, so the fade starts at `from` wherever a killed one had stopped.
    group->alpha = from;
    return engine::ui::UiTweens::Fade(group, to, seconds);
}

} // namespace Com::Orvane::Core
