#include "engine/render/RenderView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

RenderView RenderView::Perspective(const glm::vec3& eye, const glm::vec3& target, float fovDegrees, float aspect,
                                   float nearPlane, float farPlane)
{
    RenderView v;
    v.position = eye;
    v.view = glm::lookAt(eye, target, glm::vec3(0, 1, 0));
    v.projection = glm::perspective(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
    return v;
}

} // namespace engine::render
