/*
 * Lights a surface colour with ambient plus one directional light.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine::render {

glm::vec3 RenderSettings::Shade(const glm::vec3& normal, const glm::vec3& albedo) const
{
    // Faces turned from the light clamp to zero and keep only ambient.
    float diffuse = std::max(0.0f, glm::dot(glm::normalize(normal), -lightDirection));
    return glm::min(albedo * (ambientColor + lightColor * lightIntensity * diffuse), glm::vec3(1.0f));
}

} // namespace engine::render
