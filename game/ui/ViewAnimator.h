#pragma once
// How the view framework animates: the entrance slide of a view's node and the fade of its canvas
// group, as tweens of the world's tween service. A new animation of the same node replaces the one
// still running, so a view opened twice in quick succession does not fight itself.
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
}

namespace Com::Orvane::Core {

class ViewAnimator
{
  public:
    // Slides the node's anchored position to `to`.
    static engine::TweenPtr MoveLocal(engine::GameObject* node, glm::vec3 to, float seconds);
    // Runs the group's alpha from `from` to `to`.
    static engine::TweenPtr Fade(engine::ui::CanvasGroup* group, float from, float to, float seconds);
};

} // namespace Com::Orvane::Core
