#pragma once
// The enabled cameras of a world, in the order they were enabled.
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Camera;

class Cameras
{
  public:
    void Add(Camera* camera);
    void Remove(Camera* camera);
    // Enabled cameras sorted by ascending depth (drawing order), ties in enabling order.
    std::vector<Camera*> All() const;
    Camera* Main() const;

  private:
    std::vector<Ref<Camera>> m_cameras;
};

} // namespace engine
