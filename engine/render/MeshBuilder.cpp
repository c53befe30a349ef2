/*
 * Turns simple solids into a triangle mesh with flat-coloured faces. The shape methods work out
 * corner points and pass them to Triangle or Quad, which end in Emit; Append feeds Emit directly.
 * Emit takes a point through the top of the transform stack and writes it to the mesh under
 * construction, one vertex per corner, so neighbouring faces keep separate normals. Build hands
 * that mesh out and starts an empty one.
 */
#include "engine/render/MeshBuilder.h"

#include <cassert>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::render {

// Both stacks start with an identity that Pop leaves in place, so Emit and Current can read the
// top without a Push.
MeshBuilder::MeshBuilder()
    : m_mesh(std::make_shared<Mesh>()), m_stack{glm::mat4(1.0f)}, m_normalStack{glm::mat3(1.0f)}
{
}

void MeshBuilder::Push(const glm::mat4& transform)
{
    m_stack.push_back(m_stack.back() * transform);
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, a
    // slope along (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) becomes (0.5, 1, 0), dot
    // product still 0. The transform must be invertible for this.
    m_normalStack.push_back(glm::transpose(glm::inverse(glm::mat3(m_stack.back()))));
}

void MeshBuilder::Pop()
{
    assert(m_stack.size() > 1 && "MeshBuilder::Pop without Push");
    if (m_stack.size() > 1)
    {
        m_stack.pop_back();
        m_normalStack.pop_back();
    }
}

void MeshBuilder::Emit(const glm::vec3& p, const glm::vec3& n, const glm::vec4& color)
{
    Vertex v;
    v.position = glm::vec3(m_stack.back() * glm::vec4(p, 1.0f));
    glm::vec3 wn = m_normalStack.back() * n;
    float len = glm::length(wn);
    v.normal = len > 0.0f ? wn / len : glm::vec3(0, 1, 0);
    v.color = color;
    // The index is taken before the vertex goes in, so the first vertex gets 0; after the push it
    // would point one too far.
    m_mesh->indices.push_back(static_cast<uint32_t>(m_mesh->vertices.size()));
    m_mesh->vertices.push_back(v);
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color)
{
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // The length is twice the area in untransformed units, so a shape given in minute coordinates
    // and scaled up by Push can lose faces here.
    if (len <= 1e-12f)
    {
        return; // degenerate: nothing to see, and its normal would be undefined
    }
    n /= len;
    Emit(a, n, color);
    Emit(b, n, color);
    Emit(c, n, color);
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& color)
{
    // The halves share the diagonal a-c, so the corners must go round the outline in order; if
    // they do not lie in one plane, each half gets its own normal.
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color)
{
    TaperedBox(center, size, {1.0f, 1.0f}, color);
}

void MeshBuilder::TaperedBox(const glm::vec3& center, const glm::vec3& size, glm::vec2 topScale,
                             const glm::vec4& color)
{
    glm::vec3 h = size * 0.5f;
    // A size of (2, 1, 4) with topScale (0.5, 0.75) gives h (1, 0.5, 2) and t (0.5, 0.5, 1.5), a
    // top of 1 by 3. With topScale (0, 0) the top corners meet and Triangle drops the empty
    // halves, leaving a pyramid.
    glm::vec3 t{h.x * topScale.x, h.y, h.z * topScale.y};
    // Bottom corners 0-3, top corners 4-7, counter-clockwise seen from above.
    glm::vec3 p[8] = {
        center + glm::vec3(-h.x, -h.y, -h.z), center + glm::vec3(-h.x, -h.y, h.z),
        center + glm::vec3(h.x, -h.y, h.z),   center + glm::vec3(h.x, -h.y, -h.z),
        center + glm::vec3(-t.x, t.y, -t.z),  center + glm::vec3(-t.x, t.y, t.z),
        center + glm::vec3(t.x, t.y, t.z),    center + glm::vec3(t.x, t.y, -t.z),
    };
    Quad(p[4], p[5], p[6], p[7], color); // top
    Quad(p[0], p[3], p[2], p[1], color); // bottom
    Quad(p[1], p[2], p[6], p[5], color); // +z
    Quad(p[3], p[0], p[4], p[7], color); // -z
    Quad(p[2], p[3], p[7], p[6], color); // +x
    Quad(p[0], p[1], p[5], p[4], color); // -x
}

void MeshBuilder::Frustum(const glm::vec3& base, float bottomRadius, float topRadius, float height,
                          int segments, const glm::vec4& color, const glm::vec4& capColor)
{
    segments = std::max(segments, 3);
    glm::vec3 top = base + glm::vec3(0, height, 0);
    for (int i = 0; i < segments; ++i)
    {
        float a0 = glm::two_pi<float>() * i / segments;
        float a1 = glm::two_pi<float>() * (i + 1) / segments;
        // The negated sine makes growing angles run counter-clockwise seen from above, which the
        // corner orders below rely on to face outwards.
        glm::vec3 d0{std::cos(a0), 0, -std::sin(a0)};
        glm::vec3 d1{std::cos(a1), 0, -std::sin(a1)};
        glm::vec3 b0 = base + d0 * bottomRadius, b1 = base + d1 * bottomRadius;
        glm::vec3 t0 = top + d0 * topRadius, t1 = top + d1 * topRadius;
        if (topRadius > 0.0f)
        {
            Quad(b0, b1, t1, t0, color);
            Triangle(top, t0, t1, capColor);
        }
        else
        {
            Triangle(b0, b1, top, color);
        }
        if (bottomRadius > 0.0f)
        {
            Triangle(base, b1, b0, capColor);
        }
    }
}

void MeshBuilder::Wheel(const glm::vec3& center, float radius, float width, int segments,
                        const glm::vec4& tyre, const glm::vec4& hub)
{
    // A frustum along y turned onto the x axis.
    glm::mat4 m(1.0f);
    // Local y goes to +x and local x to -y, a pure rotation, so faces keep their winding. Starting
    // half a width back centres the wheel: centre x 1 and width 0.4 run from 0.8 to 1.2.
    m[0] = glm::vec4(0, -1, 0, 0);
    m[1] = glm::vec4(1, 0, 0, 0);
    m[3] = glm::vec4(center - glm::vec3(width * 0.5f, 0, 0), 1);
    Push(m);
    Frustum({0, 0, 0}, radius, radius, width, segments, tyre, hub);
    Pop();
}

void MeshBuilder::Sphere(const glm::vec3& center, float radius, int rings, int segments,
                         const glm::vec4& color)
{
    // With a single ring one band would touch both poles and have no area.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    auto point = [&](int r, int s) {
        float phi = glm::pi<float>() * r / rings;
        float theta = glm::two_pi<float>() * s / segments;
        return center + radius * glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                                           -std::sin(phi) * std::sin(theta));
    };
    for (int r = 0; r < rings; ++r)
    {
        for (int s = 0; s < segments; ++s)
        {
            glm::vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            // In the first and last bands two corners meet at a pole, so one triangle per segment
            // is enough. Four rings of 8 segments give 8 + 16 + 16 + 8 = 48 triangles.
            if (r == 0)
            {
                Triangle(a, b, c, color);
            }
            else if (r == rings - 1)
            {
                Triangle(a, b, d, color);
            }
            else
            {
                Quad(a, b, c, d, color);
            }
        }
    }
}

void MeshBuilder::Gem(const glm::vec3& center, float radius, float height, int facets, const glm::vec4& color,
                      const glm::vec4& tableColor)
{
    facets = std::max(facets, 3);
    float crown = height * 0.3f;
    // With height 1 around y 0, the table lies at 0.5, the girdle at 0.2 and the tip at -0.5.
    glm::vec3 girdle = center + glm::vec3(0, height * 0.5f - crown, 0);
    glm::vec3 table = center + glm::vec3(0, height * 0.5f, 0);
    glm::vec3 tip = center - glm::vec3(0, height * 0.5f, 0);
    float tableRadius = radius * 0.55f;
    for (int i = 0; i < facets; ++i)
    {
        float a0 = glm::two_pi<float>() * i / facets;
        float a1 = glm::two_pi<float>() * (i + 1) / facets;
        glm::vec3 d0{std::cos(a0), 0, -std::sin(a0)};
        glm::vec3 d1{std::cos(a1), 0, -std::sin(a1)};
        glm::vec3 g0 = girdle + d0 * radius, g1 = girdle + d1 * radius;
        glm::vec3 t0 = table + d0 * tableRadius, t1 = table + d1 * tableRadius;
        // Alternate facets a shade lighter so the cut reads even under flat light.
        glm::vec4 shade =
            (i % 2) ? color : glm::vec4(glm::min(glm::vec3(color) * 1.25f, glm::vec3(1.0f)), color.a);
        Quad(g0, g1, t1, t0, shade);
        Triangle(table, t0, t1, tableColor);
        Triangle(g1, g0, tip, shade);
    }
}

void MeshBuilder::Ribbon(const std::vector<glm::vec3>& path, float width, float offset, bool closed,
                         const glm::vec4& color, float lift)
{
    size_t n = path.size();
    if (n < 2)
    {
        return;
    }
    // Side direction at each point: the average of the neighbouring segments' left normals.
    auto left = [](const glm::vec3& from, const glm::vec3& to) {
        glm::vec3 d = to - from;
        d.y = 0;
        float len = glm::length(d);
        return len > 0 ? glm::vec3(-d.z, 0, d.x) / len : glm::vec3(0);
    };
    std::vector<glm::vec3> sides(n);
    for (size_t i = 0; i < n; ++i)
    {
        glm::vec3 s(0);
        if (i > 0 || closed)
        {
            // Adding n before subtracting keeps the unsigned index from wrapping at i = 0, where a
            // closed path looks back to its last point.
            s += left(path[(i + n - 1) % n], path[i]);
        }
        if (i + 1 < n || closed)
        {
            s += left(path[i], path[(i + 1) % n]);
        }
        float len = glm::length(s);
        glm::vec3 dir = len > 0 ? s / len : glm::vec3(0);
        // Mitre: lengthen the side at a bend so the strip keeps its width (capped at sharp bends).
        glm::vec3 leg = (i + 1 < n || closed) ? left(path[i], path[(i + 1) % n]) : left(path[i - 1], path[i]);
        float cosine = glm::dot(dir, leg);
        // A right-angle turn has a cosine of 0.707, so the side grows to 1.414; from a 120 degree
        // turn on, where the cosine falls to 0.5, the factor stays at 2.
        sides[i] = dir * (cosine > 0.5f ? 1.0f / cosine : 2.0f);
    }
    size_t segments = closed ? n : n - 1;
    glm::vec3 up(0, lift, 0);
    for (size_t i = 0; i < segments; ++i)
    {
        size_t j = (i + 1) % n;
        glm::vec3 a0 = path[i] + sides[i] * (offset - width * 0.5f) + up;
        glm::vec3 a1 = path[i] + sides[i] * (offset + width * 0.5f) + up;
        glm::vec3 b0 = path[j] + sides[j] * (offset - width * 0.5f) + up;
        glm::vec3 b1 = path[j] + sides[j] * (offset + width * 0.5f) + up;
        // Wound so that the face looks up whichever way the path turns.
        glm::vec3 n0 = glm::cross(b0 - a0, a1 - a0);
        if (n0.y >= 0)
        {
            Quad(a0, b0, b1, a1, color);
        }
        else
        {
            Quad(a0, a1, b1, b0, color);
        }
    }
}

void MeshBuilder::Append(const Mesh& mesh)
{
    for (uint32_t index : mesh.indices)
    {
        // Each index becomes a vertex of its own, so sharing in the source is lost, while its
        // normals are transformed rather than recomputed flat.
        const Vertex& v = mesh.vertices[index];
        Emit(v.position, v.normal, v.color);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build()
{
    m_mesh->MarkChanged();
    auto out = std::move(m_mesh);
    // Emit and VertexCount use m_mesh unchecked, so the moved-from pointer is replaced at once.
    // The transform stacks are not reset: a Push left open also applies to the next mesh.
    m_mesh = std::make_shared<Mesh>();
    return out;
}

} // namespace engine::render
