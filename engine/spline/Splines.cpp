#include "engine/spline/Splines.h"

#include "engine/spline/SplineFollower.h"

#include <algorithm>

namespace engine {

void Splines::Add(SplineFollower* f)
{
    if (std::find(m_followers.begin(), m_followers.end(), f) == m_followers.end())
    {
        m_followers.emplace_back(f);
    }
}

void Splines::Remove(SplineFollower* f)
{
    std::erase_if(m_followers, [f](const Ref<SplineFollower>& r) { return !r || r.Get() == f; });
}

int Splines::FramesAllowed(int frames, float dt) const
{
    for (const auto& f : m_followers)
    {
        if (f && f->IsActiveAndEnabled())
        {
            frames = std::min(frames, f->FramesToNextReport(dt, frames));
        }
    }
    return frames;
}

void Splines::Update()
{
    const auto& time = World::Current().GetTime();
    // A frame taken for several moves each follower in as many steps, as frame by frame play does.
    float dt = time.frames > 1 ? time.frameDeltaTime : time.deltaTime;
    int frames = time.frames > 1 ? time.frames : 1;
    // Control-point listeners may add or remove followers.
    auto followers = m_followers;
    for (auto& f : followers)
    {
        if (f && f->IsActiveAndEnabled())
        {
            f->Step(dt, frames);
        }
    }
}

} // namespace engine
