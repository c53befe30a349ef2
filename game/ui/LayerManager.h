#pragma once
// The ten layer nodes under "MainWindow" and their background copies under "UIBackgrounds".
#include "engine/core/Object.h"
#include "game/ui/LayerEnum.h"

#include <map>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

class LayerManager
{
  public:
    static LayerManager& Instance();

    void initLayer();
    void OnInit() { initLayer(); }
    engine::GameObject* GetLayerNode(LayerEnum layer) const;
    engine::GameObject* GetBgLayerNode(LayerEnum layer) const;
    static void RestRect(engine::GameObject* node, glm::vec3 position);
    static void RestRect(engine::GameObject* node);
    // The scene nodes "MainWindow" (a canvas) and "UIBackgrounds", made when the scene lacks them.
    static engine::GameObject* EnsureRoots();

    std::map<LayerEnum, engine::Ref<engine::GameObject>> layerList;

  private:
    void createLayer(LayerEnum layer, glm::vec3 position);
    // Found once: a look at the open views asks for every layer's background several times a frame.
    mutable std::map<LayerEnum, engine::Ref<engine::GameObject>> m_bgLayers;
};

} // namespace Com::Orvane::Core
