#pragma once
// The seam through which the view framework animates (entrance slides and fades). The default moves
// straight to the end values; the tweening facility installs itself here when it is available.
#include <functional>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

struct ViewAnimator
{
    // Move a node's anchored position to `to` over seconds.
    std::function<void(engine::GameObject*, glm::vec3 to, float seconds)> moveLocal;
    // Run a float from `from` to `to` over seconds through a setter.
    std::function<void(float from, float to, float seconds, std::function<void(float)> set)> tweenFloat;

    static ViewAnimator& Instance();
};

} // namespace Com::Orvane::Core
