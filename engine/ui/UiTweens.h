#pragma once
// Tween shortcuts for UI values, over Tweens::To: each is bound to the component it changes, so it
// ends quietly when that component is destroyed.
//
//     engine::ui::UiTweens::Fade(group, 1.0f, 0.5f);            // canvas group alpha
//     engine::ui::UiTweens::Value(slider, 0.75f, 0.3f)->SetEase(engine::Ease::Linear);
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

class UiTweens
{
  public:
    // The alpha of an image's (or text's) colour.
    static TweenPtr Fade(Graphic* graphic, float end, float duration);
    static TweenPtr Fade(CanvasGroup* group, float end, float duration);
    // The slider's value, sending its value-changed notification as it goes.
    static TweenPtr Value(Slider* slider, float end, float duration);
    // The anchored 3D position of a rectangle.
    static TweenPtr AnchorPos3D(RectTransform* rect, glm::vec3 end, float duration);
};

} // namespace engine::ui
