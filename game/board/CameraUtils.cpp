#include "board/CameraUtils.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <cmath>

int CameraUtils::BaseHeight(int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        return 1280;
    }
    if (static_cast<float>(height) / static_cast<float>(width) > 1280.0f / 720.0f)
    {
        // nearbyint rounds halves to even in the default rounding mode.
        return static_cast<int>(
            std::nearbyint(720.0f / static_cast<float>(width) * static_cast<float>(height)));
    }
    return 1280;
}

void CameraUtils::Awake()
{
    auto& world = GetGameObject().GetWorld();
    world.SetTargetFrameRate(60);
    auto* cam = GetGameObject().GetComponent<engine::Camera>();
    if (!cam)
    {
        return;
    }
    int b = BaseHeight(world.ScreenWidth(), world.ScreenHeight());
    float fov = cam->FieldOfView() * static_cast<float>(b) / 1280.0f;
    cam->SetFieldOfView(fov);
    // 52 is the field of view the scene was laid out for.
    auto& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + t.LocalRotation() * glm::vec3(0.0f, 0.0f, fov - 52.0f));
}
