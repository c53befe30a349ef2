/*
 * Picks an object while the pointer is up and moves it while the pointer is held. The pick leaves
 * its name, depth and offset behind, and the held frames use these without casting again, so the
 * object stays the same for the whole drag.
 */
#include "board/CameraManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace {
struct CameraManagerState
{
    std::string btnName;
};
constexpr float kPickDistance = 5000.0f;
} // namespace

const std::string& CameraManager::btnName()
{
    return engine::World::Current().Get<CameraManagerState>().btnName;
}

void CameraManager::Awake()
{
    if (!cam)
    {
        cam = GetGameObject().GetComponent<engine::Camera>();
    }
}

void CameraManager::Update()
{
    engine::Camera* c = cam ? cam.Get() : engine::Camera::Main();
    if (!c)
    {
        return;
    }
    auto& world = GetGameObject().GetWorld();
    auto& input = world.Get<engine::Input>();
    auto& state = world.Get<CameraManagerState>();
    glm::vec2 pointer = input.PointerPosition();
    // A miss clears only the shared name and leaves go set, so the name is what tells a later
    // press that nothing was under the pointer.
    if (!input.IsPointerDown())
    {
        isDrag = false;
        engine::RaycastHit hit;
        unsigned mask = engine::Layers::Mask(engine::Layers::NameToLayer("Hero"));
        if (world.Get<engine::Physics>().Raycast(c->ScreenPointToRay(pointer), hit, kPickDistance, mask))
        {
            go = hit.gameObject();
            glm::vec3 pos = go->GetTransform().Position();
            screenSpace = c->WorldToScreenPoint(pos);
            // The gap between the object's position and the pointer at the same depth; without it
            // the object would jump to centre on the pointer when a drag begins.
            offset = pos - c->ScreenToWorldPoint(glm::vec3(pointer, screenSpace.z));
            state.btnName = go->Name();
        }
        else
        {
            state.btnName.clear();
        }
        return;
    }
    if (!state.btnName.empty() && go)
    {
        isDrag = true;
        go->GetTransform().SetPosition(c->ScreenToWorldPoint(glm::vec3(pointer, screenSpace.z)) + offset);
    }
}
