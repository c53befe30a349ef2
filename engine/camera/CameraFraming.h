#pragma once
// Keeps a box of the world inside a part of the screen, whatever the screen's size and shape: the
// camera on the same object is zoomed (orthographic size, or distance for a perspective camera)
// so the box fits that part with its aspect kept, and moved in its own plane so the box sits in
// the middle of it. Re-applied every frame, so a resized window stays framed.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;

class CameraFraming final : public Component
{
  public:
    const char* TypeName() const override { return "CameraFraming"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // The box: its centre in world space, and its width and height along the camera's right and
    // up axes, in world units.
    glm::vec3 center{0.0f};
    glm::vec2 size{10.0f};
    // Where on the screen it goes: x, y (from the bottom left), width, height, as fractions.
    glm::vec4 screenRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Frames the camera for a screen of the given size in pixels; false when there is nothing to
    // fit (no camera, an empty box or screen).
    bool Apply(int screenWidth, int screenHeight);
    // The same for the world's current screen.
    bool Apply();

  private:
    // How far along its view an orthographic camera stands from the box: taken from where it was
    // placed at the first apply and kept, never worked out again from its own moved position.
    float m_orthoDepth = 0.0f;
    bool m_hasOrthoDepth = false;
};

} // namespace engine
