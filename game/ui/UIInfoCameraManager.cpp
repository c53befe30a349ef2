/*
 * Lends preview cameras to views and parks idle ones under an inactive node of its own. Make draws
 * new cameras from the ProjectResourceUtils pool, Pop attaches one to a target through SetTarget,
 * and Push detaches it and lists it again.
 */
#include "game/ui/UIInfoCameraManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/ui/ProjectResourceUtils.h"
#include "game/ui/UIInfoCamera.h"

namespace Com::Orvane::Core {

UIInfoCameraManager::UIInfoCameraManager()
{
    engine::GameObject* node = engine::GameObject::Create("UIInfoCameraManager");
    node->SetDontDestroyOnLoad();
    node->SetActive(false);
    // Must be set before the loop, because Make parents each camera to m_node.
    m_node = node;
    for (int i = 0; i < defaultCameraNum; ++i)
    {
        if (UIInfoCamera* cam = Make())
        {
            cameras.emplace_back(cam);
        }
    }
}

UIInfoCameraManager& UIInfoCameraManager::Instance()
{
    return engine::World::Current().Get<UIInfoCameraManager>();
}

UIInfoCamera* UIInfoCameraManager::Make()
{
    engine::GameObject* o = ProjectResourceUtils::Pop(cameraResource);
    if (!o)
    {
        return nullptr;
    }
    auto* cam = o->GetComponent<UIInfoCamera>();
    if (!cam)
    {
        cam = o->AddComponent<UIInfoCamera>();
    }
    o->SetParent(m_node.Get());
    return cam;
}

UIInfoCamera* UIInfoCameraManager::Pop(engine::GameObject* target)
{
    // Cameras destroyed while idle leave empty references; removing them first means back() below
    // is a live camera.
    std::erase_if(cameras, [](const auto& c) { return !c; });
    if (cameras.empty())
    {
        if (UIInfoCamera* cam = Make())
        {
            cameras.emplace_back(cam);
        }
    }
    if (cameras.empty())
    {
        return nullptr;
    }
    UIInfoCamera* cam = cameras.back().Get();
    cameras.pop_back();
    cam->GetGameObject().SetParent(nullptr);
    cam->SetTarget(target);
    return cam;
}

void UIInfoCameraManager::Push(UIInfoCamera* camera)
{
    if (!camera)
    {
        return;
    }
    cameras.emplace_back(camera);
    // Clears the target and deactivates the camera before it is parked.
    camera->SetTarget(nullptr);
    camera->GetGameObject().SetParent(m_node.Get());
}

} // namespace Com::Orvane::Core
