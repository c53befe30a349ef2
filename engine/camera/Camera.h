#pragma once
// A scene camera. It looks along its local +z with +x to the right of the screen and +y up.
// Screen points are in pixels with the origin at the bottom left of the screen and y up; a screen
// point's z is the distance in front of the camera along its forward axis.
#include "engine/camera/Ray.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Camera : public Component
{
  public:
    const char* TypeName() const override { return "Camera"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool ortho) { m_orthographic = ortho; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    // Half the vertical size of the view in world units (orthographic).
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float d) { m_near = d; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float d) { m_far = d; }
    // Layers this camera draws.
    unsigned CullingMask() const { return m_cullingMask; }
    void SetCullingMask(unsigned mask) { m_cullingMask = mask; }
    // Cameras draw in ascending depth; the higher one is drawn over the lower.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // Width over height; the screen's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0.0f; }

    int PixelWidth() const;
    int PixelHeight() const;

    Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // The enabled camera tagged "MainCamera" (the first one enabled), or nullptr.
    static Camera* Main();

  private:
    // Camera-local point of a screen point at depth z.
    glm::vec3 ScreenToLocal(const glm::vec2& screen, float z) const;

    bool m_orthographic = false;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    unsigned m_cullingMask = 0xffffffffu;
    float m_depth = 0.0f;
    float m_aspect = 0.0f;
};

} // namespace engine
