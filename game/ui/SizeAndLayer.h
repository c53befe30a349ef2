#pragma once
// Scale or drawing layer for a node's whole subtree.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

class SizeAndLayer
{
  public:
    // Every node below node (not node itself) gets the scale.
    static void SetChildrenScale(engine::GameObject* node, glm::vec3 scale = glm::vec3(1.0f));
    // node and every node below it go to the named drawing layer.
    static void SetTransformLayer(engine::GameObject* node, const std::string& layerName);
};

} // namespace Com::Orvane::Core
