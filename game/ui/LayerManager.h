#pragma once
// The ten layer nodes under "MainWindow" and their background copies under "UIBackgrounds".
#include "engine/core/Object.h"
#include "game/ui/LayerEnum.h"

#include <array>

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

    // By layer number: a look at the open views asks for every layer several times a frame.
    std::array<engine::Ref<engine::GameObject>, LayerCount> layerList;

  private:
    void createLayer(LayerEnum layer, glm::vec3 position);
    // Found once, and again only after the node is gone.
    mutable std::array<engine::Ref<engine::GameObject>, LayerCount> m_bgLayers;
};

} // namespace Com::Orvane::Core
