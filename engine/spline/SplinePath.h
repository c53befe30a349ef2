#pragma once
// A path through control points (a uniform Catmull-Rom curve), open or closed,
// measured by arc length: a distance along it is in path units (the path object's local units),
// so a follower's speed is in path units per second whatever the spacing of the points.
//
// Template fields: "points": [[x, y, z], ...] (local to the path object), "closed": bool.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace engine {

class SplinePath final : public Component
{
  public:
    const char* TypeName() const override { return "SplinePath"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }

    void SetPoints(std::vector<glm::vec3> points, bool closed);
    const std::vector<glm::vec3>& Points() const { return m_points; }
    size_t PointCount() const { return m_points.size(); }
    bool Closed() const { return m_closed; }
    // A path needs two points (three when closed) to have a length.
    bool IsValid() const { return m_length > 0.0f; }

    float Length() const { return m_length; }
    // Distance of control point i from the start (point 0 is at 0).
    float PointDistance(size_t i) const { return i < m_pointDistance.size() ? m_pointDistance[i] : 0.0f; }
    // The first point farther along than distance (PointCount() when none): distances only grow.
    size_t FirstPointAfter(float distance) const
    {
        return static_cast<size_t>(
            std::upper_bound(m_pointDistance.begin(), m_pointDistance.end(), distance) -
            m_pointDistance.begin());
    }
    // Position and unit tangent at a distance: wrapped on a closed path, clamped on an open one.
    glm::vec3 LocalPointAt(float distance) const;
    glm::vec3 PointAt(float distance) const;
    glm::vec3 TangentAt(float distance) const;
    // PointAt and (when asked) TangentAt at once, the path's world matrix taken once.
    void PoseAt(float distance, glm::vec3& point, glm::vec3& tangent, bool withTangent = true) const;

  private:
    void Rebuild();
    glm::vec3 Segment(size_t seg, float u) const;
    size_t SegmentCount() const;
    float Wrap(float distance) const;
    static constexpr size_t kNoHint = static_cast<size_t>(-1);
    // The first arc-length sample past d, looked for first near `hint` (kNoHint: none).
    size_t UpperIndex(float d, size_t hint) const;
    glm::vec3 LocalPointAt(float distance, size_t& hint) const;
    // The two distances TangentAt measures between.
    void TangentSpan(float distance, float& a, float& b) const;
    static glm::vec3 Unit(const glm::vec3& d);

    std::vector<glm::vec3> m_points;
    bool m_closed = false;
    // Arc-length table: distance at each sample, samples evenly spaced in curve parameter.
    static constexpr int kSamples = 64;
    std::vector<float> m_table;
    std::vector<float> m_pointDistance;
    float m_length = 0.0f;
};

} // namespace engine
