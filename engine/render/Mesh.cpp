/*
 * Gives each mesh a process-wide id and, in MarkChanged, raises its version and refits its bounds.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine::render {

namespace {
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : m_id(g_nextMeshId++) {}

void Mesh::MarkChanged()
{
    ++m_version;
    if (vertices.empty())
    {
        m_bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    m_bounds.min = m_bounds.max = vertices.front().position;
    for (const auto& v : vertices)
    {
        m_bounds.min = glm::min(m_bounds.min, v.position);
        m_bounds.max = glm::max(m_bounds.max, v.position);
    }
}

} // namespace engine::render
