/*
 * Applies a scale or a drawing layer down a node's subtree.
 */
#include "game/ui/SizeAndLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Com::Orvane::Core {

// Local scales multiply down the tree: with a scale of 2, a grandchild ends up 4 times its size
// relative to node.
void SizeAndLayer::SetChildrenScale(engine::GameObject* node, glm::vec3 scale)
{
    if (!node)
    {
        return;
    }
    for (size_t i = 0; i < node->ChildCount(); ++i)
    {
        engine::GameObject* c = node->Child(i);
        c->GetTransform().SetLocalScale(scale);
        SetChildrenScale(c, scale);
    }
}

void SizeAndLayer::SetTransformLayer(engine::GameObject* node, const std::string& layerName)
{
    int layer = engine::Layers::NameToLayer(layerName);
    // An unknown layer name is logged even for a null node; a null node alone is ignored silently.
    if (!node || layer < 0)
    {
        if (layer < 0)
        {
            engine::Log::Warningf("UI: no drawing layer named '{}'", layerName);
        }
        return;
    }
    node->SetLayerRecursively(layer);
}

} // namespace Com::Orvane::Core
