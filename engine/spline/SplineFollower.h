#pragma once
// Moves its object along a SplinePath at `speed` path units per second while playing, facing along
// the path. Each control point reached on the way is reported once, in order, with its index, even
// when a long frame passes several. A closed path reports point 0 at the end of every lap. At the end
// of an open path the follower stops, or (Loop) jumps back to the start, reporting point 0.
//
// Template fields: "path" (node path of the SplinePath inside the template), "speed", "playing",
// "endMode" ("Loop" or "Stop"), "startDistance", "faceAlongPath".
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace engine {

class SplinePath;

enum class PathEndMode
{
    Loop,
    Stop
};

class SplineFollower : public Component
{
  public:
    const char* TypeName() const override { return "SplineFollower"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void SetPath(SplinePath* path);
    SplinePath* Path() const;
    float Speed() const { return m_speed; }
    // Negative speeds count as 0: followers only go forwards.
    void SetSpeed(float speed) { m_speed = speed > 0.0f ? speed : 0.0f; }
    PathEndMode EndMode() const { return m_endMode; }
    void SetEndMode(PathEndMode mode) { m_endMode = mode; }
    void SetFaceAlongPath(bool on) { m_face = on; }

    void Play();
    void Pause();
    // Pauses and goes back to the start.
    void Stop();
    // Back to the start, playing.
    void Restart();
    bool IsPlaying() const { return m_playing; }

    float Distance() const { return m_distance; }
    // Puts the follower at a distance along the path (no control point is reported).
    void SetDistance(float distance);
    int Laps() const { return m_laps; }

    // The index of each control point reached.
    Delegate<int> onControlPoint;
    // The end of an open path was reached (before stopping or looping).
    Delegate<> onPathEnd;

    // Called by the Splines service each frame; a frame taken for several moves in as many steps.
    void Step(float dt, int frames = 1);
    // Where a follower at `distance` on a closed path of length `len` is after one step of `dt` at
    // `speed`, by the same arithmetic as Step: a fast-forward predicts frame by frame with it. Each
    // pass over the end adds one to `*laps` when given.
    static float ClosedDistanceAfter(float distance, float speed, float dt, float len, int* laps = nullptr);
    // Of the next `frames` steps of `dt`, the first at which a control point or the path's end
    // will be reported to a listener (or an open path ends); `frames` when none. A fast-forward
    // ends its long frame there, so what listens hears it on the frame it would frame by frame.
    int FramesToNextReport(float dt, int frames) const;

  private:
    void Place();
    // One step along the path; false when the follower or its path went away meanwhile.
    bool Move(SplinePath* path, float dt);
    void ReportBetween(float from, float to);

    Ref<SplinePath> m_path;
    float m_speed = 0.0f;
    float m_distance = 0.0f;
    float m_startDistance = 0.0f;
    PathEndMode m_endMode = PathEndMode::Loop;
    bool m_playing = true;
    bool m_face = true;
    int m_laps = 0;
};

} // namespace engine
