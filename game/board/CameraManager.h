#pragma once
// A pointer drag tool: while the pointer is up it looks for a "Hero" object under it; while the
// pointer is held it keeps that object under the pointer at the depth it was found.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

class CameraManager : public engine::Component
{
  public:
    const char* TypeName() const override { return "CameraManager"; }
    void Awake() override;
    void Update() override;

    // Name of the object under the pointer while it was last up ("" for none); shared per world.
    static const std::string& btnName();

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> go;
    glm::vec3 screenSpace{0.0f};
    glm::vec3 offset{0.0f};
    bool isDrag = false;
};
