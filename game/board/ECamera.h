#pragma once
namespace engine {
class Camera;
}
class CameraClipPlane;

class ECamera
{
  public:
    // The camera's clip plane (added when missing) set to `distance`.
    static CameraClipPlane* GetClipPlane(engine::Camera* camera, float distance);
};
