#pragma once
// A preview camera lent to a view that shows a 3D model; it sits DistanceFromUI in front of the view.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Com::Orvane::Core {

class UIInfoCamera : public engine::Component
{
  public:
    static constexpr float DistanceFromUI = 2700.0f;
    static inline const glm::vec3 pos{0.0f, 0.0f, -2700.0f};
    static inline const glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    static inline const glm::vec3 sca{1.0f, 1.0f, 1.0f};

    const char* TypeName() const override { return "UIInfoCamera"; }
    bool WantsUpdate() const override { return false; }

    engine::GameObject* Target() const { return target.Get(); }
    void SetTarget(engine::GameObject* node);
    engine::GameObject* Front() const { return front.Get(); }

    // The sprite drawn in front of the camera, and whether it shows.
    std::string frontBackground;
    bool frontBackgroundShown = false;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> front;
};

} // namespace Com::Orvane::Core
