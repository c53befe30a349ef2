#pragma once
// Builds low-poly meshes from simple solids, each face flat-shaded in one colour. Shapes are placed
// through the current transform (Push/Pop nest them), so a model reads as a list of parts:
//
//     MeshBuilder b;
//     b.Box({0, 0.5f, 0}, {2, 1, 4}, red);          // body
//     b.Push(glm::translate(...)); b.Cylinder(...); b.Pop();
//     auto mesh = b.Build();
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine::render {

class MeshBuilder
{
  public:
    MeshBuilder();

    void Push(const glm::mat4& transform);
    void Pop();
    const glm::mat4& Current() const { return m_stack.back(); }

    // A triangle or quad in the current transform; the normal follows the winding (counter-clockwise front).
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec4& color);
    // Axis-aligned box (in the current transform) around a centre.
    void Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);
    // A box whose top face is narrower (a cabin, a roof): topScale shrinks the top in x and z.
    void TaperedBox(const glm::vec3& center, const glm::vec3& size, glm::vec2 topScale,
                    const glm::vec4& color);
    // A frustum along +y from its base centre: radii at the bottom and top (a cone when top is 0).
    void Frustum(const glm::vec3& base, float bottomRadius, float topRadius, float height, int segments,
                 const glm::vec4& color, const glm::vec4& capColor);
    void Cylinder(const glm::vec3& base, float radius, float height, int segments, const glm::vec4& color)
    {
        Frustum(base, radius, radius, height, segments, color, color);
    }
    // A cylinder lying along the x axis (a wheel), centred.
    void Wheel(const glm::vec3& center, float radius, float width, int segments, const glm::vec4& tyre,
               const glm::vec4& hub);
    void Sphere(const glm::vec3& center, float radius, int rings, int segments, const glm::vec4& color);
    // A cut gem standing on its point: a flat table on top, a crown, the girdle, a pavilion below.
    void Gem(const glm::vec3& center, float radius, float height, int facets, const glm::vec4& color,
             const glm::vec4& tableColor);
    // A flat strip of the given width along a polyline in the xz plane at height y; closed joins the
    // last point to the first. offset shifts the strip sideways (positive: to the left of travel).
    void Ribbon(const std::vector<glm::vec3>& path, float width, float offset, bool closed,
                const glm::vec4& color, float lift = 0.0f);
    // Appends another mesh through the current transform.
    void Append(const Mesh& mesh);

    size_t VertexCount() const { return m_mesh->vertices.size(); }
    std::shared_ptr<Mesh> Build();

  private:
    void Emit(const glm::vec3& p, const glm::vec3& n, const glm::vec4& color);

    std::shared_ptr<Mesh> m_mesh;
    std::vector<glm::mat4> m_stack;
    std::vector<glm::mat3> m_normalStack;
};

} // namespace engine::render
