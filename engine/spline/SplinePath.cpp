/*
 * Turns control points into a curve that can be looked up by distance. Deserialize and SetPoints
 * both end in Rebuild, which walks the curve in small chords and records the running length at
 * each sample. A lookup wraps or clamps the distance, finds it in that table, converts the place
 * found back to a segment and parameter, and evaluates the curve there. Points and table must
 * change together, so new points have to go through SetPoints.
 */
#include "engine/spline/SplinePath.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void SplinePath::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    std::vector<glm::vec3> points;
    if (auto it = fields.find("points"); it != fields.end() && it->is_array())
    {
        for (const auto& p : *it)
        {
            // A malformed entry is dropped and later points move down: if the second of four is
            // bad, the third gets index 1.
            if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
            {
                points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            }
            else
            {
                Log::Errorf("SPLINE: path '{}': a control point is not [x, y, z]; skipped", Name());
            }
        }
    }
    // Without a "closed" field the path keeps its current setting; without a "points" array it
    // ends up empty.
    SetPoints(std::move(points), fields.value("closed", m_closed));
}

void SplinePath::SetPoints(std::vector<glm::vec3> points, bool closed)
{
    m_points = std::move(points);
    m_closed = closed;
    Rebuild();
}

size_t SplinePath::SegmentCount() const
{
    if (m_points.size() < 2)
    {
        return 0;
    }
    // A closed path has one more segment, from the last point back to the first.
    return m_closed ? m_points.size() : m_points.size() - 1;
}

glm::vec3 SplinePath::Segment(size_t seg, float u) const
{
    size_t n = m_points.size();
    auto at = [&](long i) -> const glm::vec3& {
        if (m_closed)
        {
            // i is within a segment or two of [0, n): a wrap by adding or taking n, without the
            // divisions of a general modulo (four a point, three points a pose).
            auto count = static_cast<long>(n);
            assert(count > 0);
            while (i < 0)
            {
                i += count;
            }
            while (i >= count)
            {
                i -= count;
            }
            return m_points[static_cast<size_t>(i)];
        }
        // On an open path the end points stand in for missing neighbours: segment 0 uses point 0
        // as both p0 and p1.
        return m_points[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    long i = static_cast<long>(seg);
    const glm::vec3& p0 = at(i - 1);
    const glm::vec3& p1 = at(i);
    const glm::vec3& p2 = at(i + 1);
    const glm::vec3& p3 = at(i + 2);
    float u2 = u * u;
    float u3 = u2 * u;
    // At u = 0 this gives p1 and at u = 1 it gives p2, so the curve passes through its control
    // points; p0 and p3 only shape the bend.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

void SplinePath::Rebuild()
{
    m_table.clear();
    m_pointDistance.assign(m_points.size(), 0.0f);
    m_length = 0.0f;
    size_t segs = SegmentCount();
    // Two closed points would still count as two segments, hence the separate test. The length
    // stays 0, which makes IsValid false and lookups return the first point.
    if (segs == 0 || (m_closed && m_points.size() < 3))
    {
        if (m_closed && m_points.size() == 2)
        {
            Log::Warningf("SPLINE: path '{}': a closed path needs three points", Name());
        }
        return;
    }
    // Sample k of segment s sits at index s * kSamples + k, and LocalPointAt relies on this
    // layout. Three segments take 193 entries, the leading 0 included.
    m_table.reserve(segs * kSamples + 1);
    m_table.push_back(0.0f);
    glm::vec3 prev = Segment(0, 0.0f);
    float total = 0.0f;
    for (size_t s = 0; s < segs; ++s)
    {
        m_pointDistance[s] = total;
        for (int k = 1; k <= kSamples; ++k)
        {
            glm::vec3 p = Segment(s, static_cast<float>(k) / kSamples);
            total += glm::length(p - prev);
            prev = p;
            m_table.push_back(total);
        }
    }
    if (!m_closed)
    {
        // The loop records where each segment starts; the last point of an open path starts none,
        // so it gets the full length here.
        m_pointDistance.back() = total;
    }
    m_length = total;
}

float SplinePath::Wrap(float distance) const
{
    if (m_length <= 0.0f)
    {
        return 0.0f;
    }
    if (m_closed)
    {
        // fmod keeps the sign of the distance: with length 10, 23 becomes 3, while -3 stays -3 and
        // needs the length added to become 7.
        float d = std::fmod(distance, m_length);
        return d < 0.0f ? d + m_length : d;
    }
    return std::clamp(distance, 0.0f, m_length);
}

size_t SplinePath::UpperIndex(float d, size_t hint) const
{
    // The one index with every sample before it at most d and the one at it past d: what
    // upper_bound finds. A hint from a nearby distance is there in a step or two.
    size_t n = m_table.size();
    // kNoHint is larger than any table size, so it goes straight to the binary search.
    if (hint <= n)
    {
        for (int tries = 0; tries < 4; ++tries)
        {
            bool past = hint == n || m_table[hint] > d;
            bool before = hint == 0 || m_table[hint - 1] <= d;
            if (past && before)
            {
                return hint;
            }
            if (!past)
            {
                ++hint;
            }
            else
            {
                --hint;
            }
        }
    }
    return static_cast<size_t>(std::upper_bound(m_table.begin(), m_table.end(), d) - m_table.begin());
}

glm::vec3 SplinePath::LocalPointAt(float distance) const
{
    size_t hint = kNoHint;
    return LocalPointAt(distance, hint);
}

glm::vec3 SplinePath::LocalPointAt(float distance, size_t& hint) const
{
    if (m_points.empty())
    {
        return glm::vec3(0.0f);
    }
    if (m_length <= 0.0f)
    {
        return m_points.front();
    }
    float d = Wrap(distance);
    // Search in the arc-length table, then linear between the two samples.
    hint = UpperIndex(d, hint);
    // At the very end of the path no sample is past d and the index equals the table size; the
    // clamp then uses the last pair.
    size_t hi = std::min(hint, m_table.size() - 1);
    size_t lo = hi == 0 ? 0 : hi - 1;
    float span = m_table[hi] - m_table[lo];
    float f = span > 0.0f ? (d - m_table[lo]) / span : 0.0f;
    float sample = static_cast<float>(lo) + f;
    // Sample 70.5 lies in segment 1 at u = 6.5 / 64. The last sample would give a segment one too
    // high, so it becomes the last segment at u = 1.
    size_t seg = std::min(static_cast<size_t>(sample / kSamples), SegmentCount() - 1);
    float u = (sample - static_cast<float>(seg * kSamples)) / kSamples;
    return Segment(seg, std::clamp(u, 0.0f, 1.0f));
}

glm::vec3 SplinePath::PointAt(float distance) const
{
    return GetTransform().TransformPoint(LocalPointAt(distance));
}

void SplinePath::TangentSpan(float distance, float& a, float& b) const
{
    // The step grows with the path but is at least 0.001: length 50 gives 0.005, length 5 gives
    // 0.001.
    float step = std::max(m_length * 1e-4f, 1e-3f);
    a = distance - step;
    b = distance + step;
    if (!m_closed)
    {
        // At an open end the span becomes one-sided. Closed paths need no limit, as the lookup
        // wraps both distances.
        a = std::max(a, 0.0f);
        b = std::min(b, m_length);
    }
}

glm::vec3 SplinePath::Unit(const glm::vec3& d)
{
    float len = glm::length(d);
    // Coinciding points have no direction, so +Z is returned instead of dividing by zero.
    return len > 1e-9f ? d / len : glm::vec3(0, 0, 1);
}

glm::vec3 SplinePath::TangentAt(float distance) const
{
    float a = 0.0f;
    float b = 0.0f;
    TangentSpan(distance, a, b);
    return Unit(PointAt(b) - PointAt(a));
}

void SplinePath::PoseAt(float distance, glm::vec3& point, glm::vec3& tangent, bool withTangent) const
{
    // PointAt's arithmetic: the same matrix, so the same points.
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    // The three distances are close: each search starts where the last one ended.
    size_t hint = kNoHint;
    auto at = [&](float d) { return glm::vec3(toWorld * glm::vec4(LocalPointAt(d, hint), 1.0f)); };
    point = at(distance);
    // Without the flag, tangent keeps whatever the caller had in it.
    if (!withTangent)
    {
        return;
    }
    float a = 0.0f;
    float b = 0.0f;
    TangentSpan(distance, a, b);
    tangent = Unit(at(b) - at(a));
}

} // namespace engine
