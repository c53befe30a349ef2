#pragma once
// Advances every enabled path follower once per frame (Update phase), in the order they were enabled.
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

class SplineFollower;

class Splines : public System
{
  public:
    void Add(SplineFollower* f);
    void Remove(SplineFollower* f);
    size_t Count() const { return m_followers.size(); }
    void Update() override;
    // At most `frames` steps of `dt`: up to the first step at which a follower reports to a listener.
    int FramesAllowed(int frames, float dt) const;

  private:
    std::vector<Ref<SplineFollower>> m_followers;
};

} // namespace engine
