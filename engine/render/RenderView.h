#pragma once
// One camera's view as the renderer needs it: matrices, which layers it sees, its order among the
// other cameras, what it clears and the part of the screen it covers.
#include <glm/glm.hpp>

#include <cstdint>

namespace engine {
class Camera;
}

namespace engine::render {

struct RenderView
{
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;
    // Views draw from the lowest depth up, each over the previous.
    float depth = 0.0f;
    bool clearColor = true;
    bool clearDepth = true;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    // Normalised viewport: x, y (from the bottom left), width, height.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    // The view flips handedness (a scene camera looks along its +z), which turns triangle winding over.
    bool mirrored = false;
    // Made from a scene camera (whose clearing follows the camera order) rather than given whole.
    bool fromCamera = false;

    glm::mat4 ViewProjection() const { return projection * view; }

    // A perspective view from eye towards target, vertical field of view in degrees.
    static RenderView Perspective(const glm::vec3& eye, const glm::vec3& target, float fovDegrees,
                                  float aspect, float nearPlane = 0.3f, float farPlane = 1000.0f);
    // The view of a scene camera: screen x along its +x, y along its +y, looking along its +z, as
    // its screen-to-world mapping has it, so what is drawn under the pointer is what a ray hits.
    static RenderView FromCamera(const Camera& camera);
};

} // namespace engine::render
