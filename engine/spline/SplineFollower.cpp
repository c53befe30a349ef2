/*
 * Moves a game object along a SplinePath by distance, reporting control points and path ends to
 * listeners on the way. While enabled it is registered with the world's Splines. Step advances a
 * number of equal frames: Move does the distance for one frame, split at path ends, ReportBetween
 * calls the listeners, and Place writes the transform once at the end. FramesToNextReport runs the
 * same arithmetic ahead of time to tell how many frames pass before a report. Listeners may
 * destroy the follower or change its path, so both are checked again after callbacks.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/Splines.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

void SplineFollower::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    if (auto it = fields.find("path"); it != fields.end() && it->is_string())
    {
        GameObject* node = context.Find(it->get<std::string>());
        SplinePath* path = node ? node->GetComponent<SplinePath>() : nullptr;
        if (!path)
        {
            Log::Errorf("SPLINE: follower '{}': no path at '{}'", Name(), it->get<std::string>());
        }
        // A path that is named but not found clears the old one; without the field the current
        // path stays.
        m_path = path;
    }
    SetSpeed(fields.value("speed", m_speed));
    m_playing = fields.value("playing", m_playing);
    m_face = fields.value("faceAlongPath", m_face);
    m_startDistance = fields.value("startDistance", m_startDistance);
    // Assigned directly, so loading does not move the object.
    m_distance = m_startDistance;
    std::string mode = fields.value("endMode", std::string());
    if (mode == "Stop")
    {
        m_endMode = PathEndMode::Stop;
    }
    else if (mode == "Loop")
    {
        m_endMode = PathEndMode::Loop;
    }
    else if (!mode.empty())
    {
        // The previous end mode stays in force.
        Log::Errorf("SPLINE: follower '{}': unknown end mode '{}' (Loop or Stop)", Name(), mode);
    }
}

void SplineFollower::OnEnable()
{
    GetGameObject().GetWorld().Get<Splines>().Add(this);
}
void SplineFollower::OnDisable()
{
    GetGameObject().GetWorld().Get<Splines>().Remove(this);
}

void SplineFollower::SetPath(SplinePath* path)
{
    m_path = path;
    // The new path begins at the start distance; the lap count and the playing state are kept.
    SetDistance(m_startDistance);
}

SplinePath* SplineFollower::Path() const
{
    return m_path.Get();
}

void SplineFollower::Play()
{
    m_playing = true;
}
void SplineFollower::Pause()
{
    m_playing = false;
}

// Goes back to the start but keeps the lap count, which Restart resets.
void SplineFollower::Stop()
{
    m_playing = false;
    SetDistance(m_startDistance);
}

void SplineFollower::Restart()
{
    m_laps = 0;
    SetDistance(m_startDistance);
    m_playing = true;
}

// Jumps without reporting the control points passed over.
void SplineFollower::SetDistance(float distance)
{
    SplinePath* path = m_path.Get();
    float len = path ? path->Length() : 0.0f;
    // Without a length there is nowhere to place the object, and fmod by 0 would give NaN.
    if (len <= 0.0f)
    {
        m_distance = 0.0f;
        return;
    }
    if (path->Closed())
    {
        m_distance = std::fmod(distance, len);
        // fmod keeps the sign of its input. On a closed path of length 10, 23 becomes 3, while -3
        // stays -3 and needs the length added to become 7.
        if (m_distance < 0.0f)
        {
            m_distance += len;
        }
    }
    else
    {
        m_distance = std::clamp(distance, 0.0f, len);
    }
    Place();
}

void SplineFollower::Place()
{
    SplinePath* path = m_path.Get();
    if (!path)
    {
        return;
    }
    glm::vec3 world(0.0f);
    glm::vec3 forward(0.0f);
    path->PoseAt(m_distance, world, forward, m_face);
    Transform& t = GetTransform();
    t.SetPosition(world);
    if (m_face)
    {
        // The position has to be set first, since the target is measured from it. LookAt keeps the
        // old rotation if forward is about zero.
        t.LookAt(t.Position() + forward);
    }
}

void SplineFollower::ReportBetween(float from, float to)
{
    // Points in (from, to]; the caller splits at lap ends.
    SplinePath* path = m_path.Get();
    if (!path)
    {
        return;
    }
    for (size_t i = path->FirstPointAfter(from); i < path->PointCount(); ++i)
    {
        float d = path->PointDistance(i);
        if (d > to)
        {
            // Relies on point distances rising with the index.
            break;
        }
        // The start is left out so that a point is not reported twice: with a point at 4, a move
        // from 3 to 4 reports it and the next one, from 4 to 6, does not.
        if (d <= from)
        {
            continue;
        }
        if (i == 0 && path->Closed())
        {
            continue; // point 0 of a closed path is reported at the lap end
        }
        Ref<SplineFollower> self(this);
        onControlPoint(static_cast<int>(i));
        // After the callback the follower may be gone or on another path, and then neither its
        // members nor this path may be used.
        if (!self || m_path.Get() != path)
        {
            return;
        }
    }
}

// Keep this in step with Move, down to the order of the operations, or rounding would make the two
// drift apart. len must be above zero, or left would not shrink. From 8 on a length of 10 with 5
// to go, 2 reach the end, a lap is counted and the result is 3. Landing exactly on the end gives 0
// and counts the lap.
float SplineFollower::ClosedDistanceAfter(float distance, float speed, float dt, float len, int* laps)
{
    // The arithmetic of Move on a closed path, step for step.
    float left = speed * dt;
    while (left > 0.0f)
    {
        float toEnd = len - distance;
        if (left < toEnd)
        {
            return distance + left;
        }
        left -= toEnd;
        distance = 0.0f;
        if (laps)
        {
            ++*laps;
        }
    }
    return distance;
}

int SplineFollower::FramesToNextReport(float dt, int frames) const
{
    SplinePath* path = m_path.Get();
    if (!m_playing || !path || !path->IsValid() || m_speed <= 0.0f || dt <= 0.0f)
    {
        // A follower that will not move reports nothing, so the whole span is free.
        return frames;
    }
    bool closed = path->Closed();
    if (closed && onControlPoint.IsEmpty() && onPathEnd.IsEmpty())
    {
        return frames; // a lap nobody hears
    }
    float len = path->Length();
    // The next point after here, else the end of the path (a lap end reports point 0).
    float next = len;
    size_t i = path->FirstPointAfter(m_distance);
    for (; i < path->PointCount(); ++i)
    {
        float d = path->PointDistance(i);
        if (d > m_distance && !(i == 0 && closed))
        {
            next = std::min(next, d);
            break;
        }
    }
    float d = m_distance;
    // Adds frame by frame instead of dividing, so that rounding falls as it does in Move. From 2
    // with 3 per frame and the next point at 9, the distances are 5, 8 and 11, and the answer is
    // 3: the frame in which the report comes.
    for (int k = 1; k <= frames; ++k)
    {
        float left = m_speed * dt;
        // Mirrors the end test in Move, where reaching the end exactly counts as crossing it.
        if (left >= len - d)
        {
            return k;
        }
        d += left;
        if (d >= next)
        {
            return k;
        }
    }
    return frames;
}

void SplineFollower::Step(float dt, int frames)
{
    SplinePath* path = m_path.Get();
    if (!m_playing || !path || !path->IsValid() || m_speed <= 0.0f || dt <= 0.0f)
    {
        return;
    }
    if (path->Closed() && onControlPoint.IsEmpty())
    {
        // A closed path reports nothing but control points: with nobody listening, nothing can
        // change the follower between its steps, and Move's arithmetic runs alone.
        float len = path->Length();
        for (int i = 0; i < frames; ++i)
        {
            m_distance = ClosedDistanceAfter(m_distance, m_speed, dt, len, &m_laps);
        }
        // One placement after all the frames is enough, as no callback ran in between to see the
        // earlier poses.
        Place();
        return;
    }
    Ref<SplineFollower> self(this);
    // A listener that destroys the follower, pauses it or changes its path ends the remaining
    // frames.
    for (int i = 0; i < frames && self && m_playing && m_path.Get() == path; ++i)
    {
        if (!Move(path, dt))
        {
            return;
        }
    }
    // A follower paused or stopped by a listener is still placed, at the distance it had reached.
    if (self && m_path.Get() == path)
    {
        Place();
    }
}

// Returns false when the follower is gone or its path was changed, and the caller must then leave
// it alone. Pausing or stopping still returns true.
bool SplineFollower::Move(SplinePath* path, float dt)
{
    Ref<SplineFollower> self(this);
    float len = path->Length();
    float left = m_speed * dt;
    // One pass per lap end crossed, so each control point is reported once per lap in order.
    while (left > 0.0f && self && m_playing && m_path.Get() == path)
    {
        float toEnd = len - m_distance;
        if (left < toEnd)
        {
            float from = m_distance;
            // The distance is advanced before the report, so listeners read the new one; the
            // transform itself is not moved until Step calls Place.
            m_distance += left;
            left = 0.0f;
            ReportBetween(from, m_distance);
            break;
        }
        float from = m_distance;
        m_distance = len;
        left -= toEnd;
        ReportBetween(from, len);
        if (!self || m_path.Get() != path)
        {
            return false;
        }
        if (path->Closed())
        {
            // On a closed path the end and point 0 are the same place, so the lap is counted and
            // point 0 reported here, without onPathEnd. The loop condition makes the checks after
            // the callback.
            m_distance = 0.0f;
            ++m_laps;
            onControlPoint(0);
            continue;
        }
        onPathEnd();
        if (!self || m_path.Get() != path)
        {
            return false;
        }
        if (m_endMode == PathEndMode::Stop)
        {
            // The follower rests at the full length, and what was left of this frame's movement is
            // dropped.
            m_playing = false;
            break;
        }
        // An open path that loops jumps back to its start and spends the remaining movement from
        // there.
        ++m_laps;
        m_distance = 0.0f;
        onControlPoint(0);
    }
    return self && m_path.Get() == path;
}

} // namespace engine
