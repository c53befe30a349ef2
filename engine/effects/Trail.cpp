/*
 * Appends the object's position once it is far enough from the newest point, then drops expired
 * points from the front, where the oldest sit.
 */
#include "engine/effects/Trail.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void Trail::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_time = std::max(0.0f, fields.value("time", m_time));
    m_minDistance = std::max(0.0f, fields.value("minDistance", m_minDistance));
}

void Trail::LateUpdate()
{
    double now = GetGameObject().GetWorld().GetTime().time;
    glm::vec3 pos = GetTransform().Position();
    // An empty trail takes a point at once, so an object at rest gets a fresh one after its last
    // expires.
    if (m_points.empty() || glm::length(pos - m_points.back().position) >= m_minDistance)
    {
        m_points.push_back({pos, now});
    }
    while (!m_points.empty() && now - m_points.front().time > m_time)
    {
        m_points.pop_front();
    }
}

} // namespace engine
