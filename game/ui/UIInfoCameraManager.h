#pragma once
// The pool of preview cameras: two made at first use, one more whenever none is idle.
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

class UIInfoCamera;

class UIInfoCameraManager
{
  public:
    static constexpr int defaultCameraNum = 2;
    static constexpr const char* cameraResource = "Prefab/Element/UICamrea/Prefabs/UIInfoCamera";
    static constexpr const char* backgroundResource = "Prefab/Element/UICamrea/Prefabs/DefaultBackground";

    UIInfoCameraManager();
    static UIInfoCameraManager& Instance();

    UIInfoCamera* Pop(engine::GameObject* target);
    void Push(UIInfoCamera* camera);
    size_t IdleCount() const { return cameras.size(); }
    engine::GameObject* Node() const { return m_node.Get(); }

    std::vector<engine::Ref<UIInfoCamera>> cameras;

  private:
    UIInfoCamera* Make();
    engine::Ref<engine::GameObject> m_node;
};

} // namespace Com::Orvane::Core
