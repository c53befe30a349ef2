#include "engine/physics/BoxCollider.h"

#include "engine/core/World.h"
#include "engine/physics/JsonMath.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

void BoxCollider::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Collider::Deserialize(fields, context);
    m_size = ReadVec3(fields, "size", m_size);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const
{
    // Slab test in the object's local space; the ray parameter stays the world distance because the
    // direction is transformed with the same matrix as the origin.
    glm::mat4 toLocal = GetGameObject().GetTransform().WorldToLocal();
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    // The absolute size keeps lo below hi when a size component is negative.
    glm::vec3 lo = Center() - glm::abs(m_size) * 0.5f;
    glm::vec3 hi = Center() + glm::abs(m_size) * 0.5f;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        // The ray runs parallel to this pair of faces: it either misses for good or the axis sets
        // no limit, and dividing by d[i] is avoided.
        if (std::abs(d[i]) < 1e-12f)
        {
            if (o[i] < lo[i] || o[i] > hi[i])
            {
                return false;
            }
            continue;
        }
        // With a size of 2 around 0, a ray from x = -5 towards +x gives t1 = 4 and t2 = 6: it
        // enters at 4 through the low face, normal -1. From x = 5 towards -x the two come out
        // swapped, so the high face is entered, normal +1.
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        float sign = -1.0f;
        if (t1 > t2)
        {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter)
        {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        // The latest entry lies beyond the earliest exit, so the ray is never within all the slabs
        // at once.
        if (tEnter > tExit)
        {
            return false;
        }
    }
    // A ray that starts inside the box does not hit it, as in the usual engines.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance)
    {
        return false;
    }
    distance = tEnter;
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    // Normals transform by the inverse transpose of the local-to-world matrix, which is the
    // transpose of toLocal. This keeps them perpendicular to the faces under uneven scale.
    glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
    normal = glm::normalize(normalMatrix * localNormal);
    return true;
}

void BoxCollider::SetSize(const glm::vec3& s)
{
    m_size = s;
    World::Current().PoseChanged();
}

WorldBox BoxCollider::Bounds() const
{
    const Transform& transform = GetGameObject().GetTransform();
    uint64_t serial = transform.WorldSerial();
    glm::vec3 center = Center();
    // Bit for bit: the same inputs give the same box.
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison): the bits are what is compared, -0 and NaN too
    if (serial == m_boundsSerial && std::memcmp(&center, &m_boundsCenter, sizeof center) == 0 &&
        std::memcmp(&m_size, &m_boundsSize, sizeof m_size) == 0)
    {
        return m_bounds;
    }
    // NOLINTEND(bugprone-suspicious-memory-comparison)
    glm::mat4 m = transform.LocalToWorld();
    WorldBox box;
    box.center = glm::vec3(m * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i)
    {
        glm::vec3 col(m[i]);
        float len = glm::length(col);
        // The column's length is the scale along that axis: size 2 at scale 3 gives a half extent
        // of 3. A column scaled to nothing has no direction, so a unit axis stands in.
        box.axis[i] = len > 1e-12f ? col / len : glm::vec3(i == 0, i == 1, i == 2);
        box.half[i] = std::abs(m_size[i]) * 0.5f * len;
    }
    m_bounds = box;
    m_boundsSerial = serial;
    m_boundsCenter = center;
    m_boundsSize = m_size;
    return box;
}

} // namespace engine
