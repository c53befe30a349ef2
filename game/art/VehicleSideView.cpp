#include "game/art/VehicleSideView.h"

#include "engine/render/Mesh.h"
#include "game/art/VehicleArt.h"

#include <algorithm>
#include <vector>

using engine::render::Image;

void PaintVehicleSideView(Image& img, int level, glm::vec2 lo, glm::vec2 hi)
{
    auto mesh = VehicleArt::Build(level);
    if (!mesh || mesh->IsEmpty())
    {
        return;
    }
    const engine::render::Bounds& bounds = mesh->GetBounds();
    glm::vec3 centre = bounds.Center(), size = bounds.Size();
    float scale = std::min((hi.x - lo.x) / std::max(size.z, 1e-3f), (hi.y - lo.y) / std::max(size.y, 1e-3f));
    glm::vec2 mid = (lo + hi) * 0.5f;
    // Seen from +x: the model's +z (its front) to the right, +y up.
    auto project = [&](const glm::vec3& p) {
        return glm::vec2(mid.x + (p.z - centre.z) * scale, mid.y - (p.y - centre.y) * scale);
    };
    // Light from above, a little from the front and from the viewer's side, as the board's sun.
    const glm::vec3 light = glm::normalize(glm::vec3(0.45f, 0.8f, 0.35f));

    struct Face
    {
        float depth; // the nearer to the viewer (larger x), the later it is painted
        uint32_t first;
    };
    std::vector<Face> faces;
    faces.reserve(mesh->TriangleCount());
    for (uint32_t t = 0; t + 2 < mesh->indices.size(); t += 3)
    {
        float x = 0.0f;
        for (uint32_t k = 0; k < 3; ++k)
        {
            x = std::max(x, mesh->vertices[mesh->indices[t + k]].position.x);
        }
        faces.push_back({x + 1e-3f * static_cast<float>(t) / static_cast<float>(mesh->indices.size()), t});
    }
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
    for (const Face& f : faces)
    {
        std::vector<glm::vec2> points;
        glm::vec3 normal(0.0f);
        glm::vec4 colour(0.0f);
        for (uint32_t k = 0; k < 3; ++k)
        {
            const auto& v = mesh->vertices[mesh->indices[f.first + k]];
            points.push_back(project(v.position));
            normal += v.normal;
            colour += v.color;
        }
        glm::vec2 c = (points[0] + points[1] + points[2]) / 3.0f;
        // Grown by a third of a pixel so that neighbouring faces meet without a seam.
        for (auto& p : points)
        {
            glm::vec2 d = p - c;
            float len = glm::length(d);
            p += len > 0.0f ? d / len * 0.35f : glm::vec2(0.0f);
        }
        float lit =
            0.55f + 0.45f * std::max(0.0f, glm::dot(glm::normalize(normal + glm::vec3(1e-6f)), light));
        glm::vec4 shaded = colour / 3.0f;
        shaded = glm::vec4(glm::vec3(shaded) * lit, 1.0f);
        img.FillPolygon(points, shaded);
    }
}
