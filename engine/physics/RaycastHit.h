/*
 * A plain record of one ray hit, defaulting to no collider and zero distance.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

struct RaycastHit
{
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
};

} // namespace engine
