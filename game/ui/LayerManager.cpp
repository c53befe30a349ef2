#include "game/ui/LayerManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClone.h"

namespace Com::Orvane::Core {

LayerManager& LayerManager::Instance()
{
    return engine::World::Current().Get<LayerManager>();
}

engine::GameObject* LayerManager::EnsureRoots()
{
    auto& scene = engine::World::Current().GetScene();
    engine::GameObject* main = scene.FindRoot("MainWindow");
    if (!main)
    {
        main = engine::GameObject::Create("MainWindow");
        main->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform::Of(main);
        main->SetDontDestroyOnLoad();
        // The node views are placed under when they are opened without a layer or parent.
        auto* inner = engine::GameObject::Create("MainWindow", main);
        RestRect(inner, glm::vec3(0.0f));
    }
    if (!scene.FindRoot("UIBackgrounds"))
    {
        engine::GameObject* bg = engine::GameObject::Create("UIBackgrounds");
        // A sorting order of -1 puts this canvas behind one of order 0.
        bg->AddComponent<engine::ui::Canvas>()->sortingOrder = -1;
        engine::ui::RectTransform::Of(bg);
        bg->SetDontDestroyOnLoad();
    }
    return main;
}

void LayerManager::initLayer()
{
    EnsureRoots();
    float z = 0.0f;
    for (int i = 0; i < LayerCount; ++i)
    {
        createLayer(static_cast<LayerEnum>(i), {0.0f, 0.0f, z});
        // Layers are kept apart in depth: MainWindow, number 3, sits at z = -6000.
        z -= 2000.0f;
    }
}

void LayerManager::createLayer(LayerEnum layer, glm::vec3 position)
{
    auto& scene = engine::World::Current().GetScene();
    engine::GameObject* main = scene.FindRoot("MainWindow");
    engine::GameObject* bgs = scene.FindRoot("UIBackgrounds");
    auto* node = engine::GameObject::Create(LayerName(layer), main);
    RestRect(node, position);
    engine::GameObject* copy = engine::ui::CloneTree(node, bgs);
    copy->SetName("bg_" + LayerName(layer));
    RestRect(copy, position);
    layerList[static_cast<size_t>(layer)] = node;
    if (layer == LayerEnum::Hidden)
    {
        RestRect(node);
    }
}

engine::GameObject* LayerManager::GetLayerNode(LayerEnum layer) const
{
    // A negative value wraps to a huge unsigned number, so one comparison rejects both ends of the
    // range.
    auto i = static_cast<size_t>(layer);
    return i < layerList.size() ? layerList[i].Get() : nullptr;
}

engine::GameObject* LayerManager::GetBgLayerNode(LayerEnum layer) const
{
    auto i = static_cast<size_t>(layer);
    if (i >= m_bgLayers.size())
    {
        return nullptr;
    }
    engine::GameObject* node = m_bgLayers[i].Get();
    if (!node)
    {
        node = engine::GameObject::Find("UIBackgrounds/bg_" + LayerName(layer));
        m_bgLayers[i] = node;
    }
    return node;
}

void LayerManager::RestRect(engine::GameObject* node, glm::vec3 position)
{
    auto* rt = engine::ui::RectTransform::Of(node);
    // Stretched anchors with a zero size delta give the node its parent's size, and the pivot is
    // its top left corner.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = glm::vec2(0.0f);
    rt->SetAnchoredPosition3D(position);
    node->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void LayerManager::RestRect(engine::GameObject* node)
{
    RestRect(node, glm::vec3(100000.0f));
}

} // namespace Com::Orvane::Core
