#pragma once
// A triangle mesh with a colour per vertex, the form all of our art takes. Meshes are shared
// between objects (every vehicle of one level draws the same mesh); the renderer keeps one GPU copy
// per mesh and uploads it again when the version changes.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

struct Vertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
};

struct Bounds
{
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(max - min) * 0.5f; }
};

class Mesh
{
  public:
    Mesh();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Unique for the process, so a GPU cache can key on it even when an address is reused.
    uint64_t Id() const { return m_id; }
    uint32_t Version() const { return m_version; }
    // Call after changing vertices or indices: bounds are recomputed and the GPU copy refreshed.
    void MarkChanged();
    const Bounds& GetBounds() const { return m_bounds; }
    size_t TriangleCount() const { return indices.size() / 3; }
    bool IsEmpty() const { return indices.empty(); }

  private:
    uint64_t m_id;
    uint32_t m_version = 0;
    Bounds m_bounds;
};

} // namespace engine::render
