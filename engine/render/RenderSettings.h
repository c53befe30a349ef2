#pragma once
// The lighting of the scene (one directional light and an ambient term) and the colour the screen
// is cleared to when no camera clears it.
#include <glm/glm.hpp>

namespace engine::render {

class RenderSettings
{
  public:
    // The direction the light travels, in world space (from the light towards the scene).
    glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f));
    glm::vec3 lightColor{1.0f, 0.97f, 0.92f};
    float lightIntensity = 0.85f;
    glm::vec3 ambientColor{0.42f, 0.45f, 0.52f};
    glm::vec4 backgroundColor{0.36f, 0.62f, 0.86f, 1.0f};

    void SetLightDirection(const glm::vec3& direction) { lightDirection = glm::normalize(direction); }
    // The colour a surface of normal n and albedo c gets, as the renderer's shader computes it.
    glm::vec3 Shade(const glm::vec3& normal, const glm::vec3& albedo) const;
};

} // namespace engine::render
