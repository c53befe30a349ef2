/*
 * Collider state shared by the shapes, registration with the world's Physics, and the oriented box
 * maths behind trigger contacts. Enabling a collider puts its raw pointer in the Physics list and
 * disabling takes it out. The trigger step sweeps over the axis-aligned bounds first and runs
 * Overlaps only on pairs that pass. ReportTriggers returns early while the pose count stands
 * still, so setters that can change a contact call PoseChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/JsonMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PictureRaycast.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

GameObject* RaycastHit::gameObject() const
{
    return collider ? &collider->GetGameObject() : nullptr;
}

glm::vec3 WorldBox::AabbMin() const
{
    // Each half axis adds its absolute component: half extents of 1 turned 45 degrees about y
    // reach 0.707 + 0.707 = 1.414 along x.
    return center - (glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z);
}
glm::vec3 WorldBox::AabbMax() const
{
    return center + (glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z);
}

bool WorldBox::Overlaps(const WorldBox& b) const
{
    // Separating axis test of two oriented boxes (face axes of both, then the nine edge products).
    float r[3][3];
    float absR[3][3];
    // Near-parallel edges have a cross product close to zero, where rounding alone could report a
    // gap. The margin also makes touching count as overlap: aligned unit boxes 1.0 apart compare
    // 1.0 with slightly more than 1.0.
    const float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            r[i][j] = glm::dot(axis[i], b.axis[j]);
            absR[i][j] = std::abs(r[i][j]) + eps;
        }
    }
    glm::vec3 d = b.center - center;
    float t[3] = {glm::dot(d, axis[0]), glm::dot(d, axis[1]), glm::dot(d, axis[2])};
    for (int i = 0; i < 3; ++i)
    {
        float ra = half[i];
        float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::abs(t[i]) > ra + rb)
        {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j)
    {
        float ra = half[0] * absR[0][j] + half[1] * absR[1][j] + half[2] * absR[2][j];
        float rb = b.half[j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb)
        {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j)
        {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            // The cross product is not normalised; its length scales both sides of the comparison
            // alike.
            float ra = half[i1] * absR[i2][j] + half[i2] * absR[i1][j];
            float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb)
            {
                return false;
            }
        }
    }
    return true;
}

void Collider::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_center = ReadVec3(fields, "center", m_center);
    m_isTrigger = fields.value("isTrigger", m_isTrigger);
    m_pictureOnly = fields.value("pictureOnly", m_pictureOnly);
    if (auto it = fields.find("enabled"); it != fields.end() && it->is_boolean())
    {
        SetEnabled(it->get<bool>());
    }
}

bool Collider::RaycastShown(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const
{
    if (!Raycast(ray, maxDistance, distance, normal))
    {
        return false;
    }
    // The picture test replaces distance with the triangle's, while normal stays the shape's.
    return !m_pictureOnly || RaycastPicture(GetGameObject(), ray, maxDistance, distance);
}

void Collider::SetTrigger(bool trigger)
{
    m_isTrigger = trigger;
    // Nothing moved, but a resting pair may now count as a contact.
    World::Current().PoseChanged();
}

void Collider::SetCenter(const glm::vec3& c)
{
    m_center = c;
    World::Current().PoseChanged();
}

void Collider::OnEnable()
{
    // Zero means no serial yet. Keeping it across a disable and enable between two steps means a
    // lasting contact is not reported again.
    if (m_serial == 0)
    {
        m_serial = Physics::NextSerial();
    }
    GetGameObject().GetWorld().Get<Physics>().AddCollider(this);
}

void Collider::OnDisable()
{
    GetGameObject().GetWorld().Get<Physics>().RemoveCollider(this);
}

} // namespace engine
