#pragma once
// Drags this object in the ground plane: a drag that starts on the object (or a collider below it)
// moves it so that the point first touched stays under the finger, on the horizontal plane through
// the object, changing only the allowed axes (X and Z by default). Reports start, move and end.
#include "engine/core/Delegate.h"
#include "engine/input/Gesture.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;

class DragHandle : public Component
{
  public:
    const char* TypeName() const override { return "DragHandle"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void SetAxes(bool x, bool y, bool z) { m_axes = glm::bvec3(x, y, z); }
    glm::bvec3 Axes() const { return m_axes; }
    // The camera whose rays place the object; the main camera when unset.
    void SetCamera(Camera* camera);
    bool IsDragging() const { return m_dragging; }

    Delegate<const Gesture&> onDragStart;
    Delegate<const Gesture&> onDrag;
    Delegate<const Gesture&> onDragEnd;

    // Called by Gestures.
    void BeginDrag(const Gesture& g);
    void ContinueDrag(const Gesture& g);
    void EndDrag(const Gesture& g);
    void CancelDrag() { m_dragging = false; }

  private:
    bool PlanePoint(glm::vec2 screen, glm::vec3& out) const;

    Ref<Camera> m_camera;
    glm::bvec3 m_axes{true, false, true};
    glm::vec3 m_offset{0.0f};
    float m_planeY = 0.0f;
    bool m_dragging = false;
};

} // namespace engine
