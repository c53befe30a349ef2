/*
 * Narrows a ray to the triangles drawn by the active mesh renderers under an object. Each mesh is
 * tested in its own space and the nearest hit over all of them wins.
 */
#include "engine/physics/PictureRaycast.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {
namespace {

// Möller-Trumbore, both faces: a picture is hit from whichever side it is seen.
bool RayTriangle(const Ray& ray, glm::vec3 a, glm::vec3 b, glm::vec3 c, float& t)
{
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 p = glm::cross(ray.direction, e2);
    float det = glm::dot(e1, p);
    // The ray runs parallel to the triangle, or the triangle has no area; dividing would blow up.
    if (std::abs(det) < 1e-12f)
    {
        return false;
    }
    float inv = 1.0f / det;
    glm::vec3 s = ray.origin - a;
    float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
    {
        return false;
    }
    glm::vec3 q = glm::cross(s, e1);
    float v = glm::dot(ray.direction, q) * inv;
    // Both weights can be in range and still miss: 0.7 and 0.6 sum to 1.3, beyond the edge from b
    // to c.
    if (v < 0.0f || u + v > 1.0f)
    {
        return false;
    }
    t = glm::dot(e2, q) * inv;
    return t >= 0.0f;
}

} // namespace

bool RaycastPicture(const GameObject& root, const Ray& ray, float maxDistance, float& distance)
{
    bool found = false;
    for (const auto* renderer : root.GetComponentsInChildren<render::MeshRenderer>())
    {
        const render::Mesh* mesh = renderer->mesh.get();
        if (!mesh || !renderer->IsActiveAndEnabled())
        {
            continue;
        }
        // In the mesh's own space; the ray parameter stays the world distance (see BoxCollider).
        glm::mat4 toLocal = renderer->GetGameObject().GetTransform().WorldToLocal();
        // The direction must not be normalised, or t from differently scaled meshes could not be
        // compared.
        Ray local{glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)),
                  glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f))};
        const auto& v = mesh->vertices;
        const auto& idx = mesh->indices;
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
        {
            float t = 0.0f;
            // The incoming distance is ignored until a first triangle is found, and stays
            // untouched on a miss.
            if (RayTriangle(local, v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position, t) &&
                t <= maxDistance && (!found || t < distance))
            {
                found = true;
                distance = t;
            }
        }
    }
    return found;
}

} // namespace engine
