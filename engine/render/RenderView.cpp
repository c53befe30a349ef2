/*
 * Builds view and projection matrices either from a plain eye and target or from a scene camera's
 * pose and lens settings. Only the camera route flips z and sets mirrored, since lookAt already
 * yields a view down -z.
 */
#include "engine/render/RenderView.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

RenderView RenderView::Perspective(const glm::vec3& eye, const glm::vec3& target, float fovDegrees,
                                   float aspect, float nearPlane, float farPlane)
{
    RenderView v;
    v.position = eye;
    // The up vector is fixed at +y, so the line from eye to target must not be vertical.
    v.view = glm::lookAt(eye, target, glm::vec3(0, 1, 0));
    v.projection = glm::perspective(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
    return v;
}

RenderView RenderView::FromCamera(const Camera& camera)
{
    const Transform& t = camera.GetGameObject().GetTransform();
    RenderView v;
    v.position = t.Position();
    // Scale is left out of the pose, so a scaled camera object does not stretch the view.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), v.position) * glm::mat4_cast(t.Rotation());
    // GL looks down -z; the camera looks along +z.
    v.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
    v.mirrored = true;
    v.fromCamera = true;
    float aspect = camera.Aspect();
    if (camera.Orthographic())
    {
        // Half the visible height: a size of 5 at aspect 2 shows 20 by 10 units.
        float h = camera.OrthographicSize();
        v.projection =
            glm::ortho(-h * aspect, h * aspect, -h, h, camera.NearClipPlane(), camera.FarClipPlane());
    }
    else
    {
        v.projection = glm::perspective(glm::radians(camera.FieldOfView()), aspect, camera.NearClipPlane(),
                                        camera.FarClipPlane());
    }
    v.cullingMask = camera.CullingMask();
    v.depth = camera.Depth();
    return v;
}

} // namespace engine::render
