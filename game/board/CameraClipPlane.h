#pragma once
// The plane at `distance` in front of a camera, and the mapping between screen points and that
// plane. With displayStroke on, the view volume and the plane are kept as debug lines each frame.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <utility>
#include <vector>

namespace engine {
class Camera;
}

class CameraClipPlane : public engine::Component
{
  public:
    const char* TypeName() const override { return "CameraClipPlane"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Awake() override;
    void Update() override;

    glm::vec3 ScreenToPlanePoint(float distance, const glm::vec3& position) const;
    glm::vec3 ScreenToPlanePoint(const glm::vec3& position) const
    {
        return ScreenToPlanePoint(distance, position);
    }
    glm::vec3 PlaneToScreenPoint(const glm::vec3& position) const;
    glm::vec3 WorldToPlanePoint(float distance, const glm::vec3& position) const;
    // Corners in the order top right, top left, bottom left, bottom right.
    std::array<glm::vec3, 4> GetCorners(float distance) const;
    std::array<glm::vec3, 4> GetLocalCorners(float distance) const;

    // Debug lines of the last frame (segment ends in world space), for a renderer to show.
    const std::vector<std::pair<glm::vec3, glm::vec3>>& StrokeLines() const { return m_lines; }

    engine::Ref<engine::Camera> thisCamera;
    bool displayStroke = true;
    float distance = 0.0f;
    glm::vec4 clipPlaneColor{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 viewColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  private:
    engine::Camera* Cam() const;
    std::vector<std::pair<glm::vec3, glm::vec3>> m_lines;
};
