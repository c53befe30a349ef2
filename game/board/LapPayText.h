#pragma once
// The "+amount" a paid lap shows: it rises from the finish line and fades, drawn on the board's
// background canvas so it never takes a touch.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string>

class LapPayText : public engine::Component
{
  public:
    static constexpr float Seconds = 1.1f;
    // Canvas units it climbs while it fades.
    static constexpr float Rise = 70.0f;

    const char* TypeName() const override { return "LapPayText"; }
    void Update() override;

    // Shows `text` over the world point as the track camera sees it; nullptr when there is no
    // track camera or background canvas to show it on.
    static engine::GameObject* Show(const std::string& text, const glm::vec3& worldPoint);

    glm::vec2 start{0.0f};
    float age = 0.0f;
};
