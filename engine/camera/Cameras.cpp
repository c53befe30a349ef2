/*
 * Tracks a world's enabled cameras, which register and unregister through Camera's OnEnable and
 * OnDisable. The list itself stays in enabling order; All sorts a copy for drawing.
 */
#include "engine/camera/Cameras.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void Cameras::Add(Camera* camera)
{
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end())
    {
        m_cameras.emplace_back(camera);
    }
}

void Cameras::Remove(Camera* camera)
{
    // Also clears out entries whose reference no longer leads to a camera.
    std::erase_if(m_cameras, [camera](const Ref<Camera>& c) { return !c || c.Get() == camera; });
}

std::vector<Camera*> Cameras::All() const
{
    std::vector<Camera*> out;
    for (const auto& c : m_cameras)
    {
        if (c)
        {
            out.push_back(c.Get());
        }
    }
    // The sort must be stable, or cameras of equal depth could swap drawing order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

Camera* Cameras::Main() const
{
    for (const auto& c : m_cameras)
    {
        if (c && c->GetGameObject().Tag() == "MainCamera")
        {
            return c.Get();
        }
    }
    return nullptr;
}

} // namespace engine
