/*
 * Turns local position, rotation and scale into world values and back. Setters store local values
 * and call Changed, which raises this transform's version and the world's pose count. World()
 * rebuilds the matrix lazily, bringing the parents up to date first, and the point conversions and
 * the inverse rest on it. World rotation and scale are not cached but multiplied up the parent
 * chain on each call.
 */
#include "engine/scene/Transform.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::quat Transform::FromEuler(const glm::vec3& d)
{
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q)
{
    // Inverse of FromEuler (Y * X * Z order), answered in [0, 360).
    glm::mat3 m = glm::mat3_cast(q);
    // glm indexes columns first. For Y * X * Z the third column is (sin y cos x, -sin x, cos y cos
    // x), which yields x and y; the second row holds cos x sin z and cos x cos z, which yield z.
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Near 90 degrees of pitch cos x vanishes, and y and z turn about the same axis. z is set
        // to 0 and y takes up both: (90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
    {
        // The angles are no lower than -180, so one added turn is enough: -30 becomes 330.
        deg[i] = std::fmod(deg[i] + 360.0f, 360.0f);
        if (deg[i] > 359.9995f)
        {
            // A tiny negative angle such as -0.0001 would come out as 359.9999; it is folded to 0.
            deg[i] = 0.0f;
        }
    }
    return deg;
}

glm::vec3 Transform::LocalEulerAngles() const
{
    return ToEuler(m_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    m_localRotation = FromEuler(degrees);
    Changed();
}

glm::mat4 Transform::LocalMatrix() const
{
    // Translate * rotate * scale without the two matrix products: the rotation's columns scaled,
    // then the position.
    glm::mat3 r = glm::mat3_cast(m_localRotation);
    return glm::mat4(glm::vec4(r[0] * m_localScale.x, 0.0f), glm::vec4(r[1] * m_localScale.y, 0.0f),
                     glm::vec4(r[2] * m_localScale.z, 0.0f), glm::vec4(m_localPosition, 1.0f));
}

const glm::mat4& Transform::World() const
{
    engine::World& world = m_owner.GetWorld();
    uint64_t poses = world.PoseCount();
    // This test comes before the parent check, so a re-parenting has to raise the pose count too,
    // or the old matrix is returned.
    if (m_worldPoses == poses)
    {
        return m_world;
    }
    GameObject* parent = m_owner.Parent();
    const Transform* up = parent ? &parent->GetTransform() : nullptr;
    uint64_t upSerial = 0;
    if (up)
    {
        // Refreshing the parent first makes its serial current. A moved grandparent gives the
        // parent a new serial, and that mismatch rebuilds this matrix in turn.
        up->World();
        upSerial = up->m_worldSerial;
    }
    if (m_worldSerial == 0 || m_worldLocal != m_localVersion || m_worldParent != up ||
        m_worldParentSerial != upSerial)
    {
        m_world = up ? up->m_world * LocalMatrix() : LocalMatrix();
        m_worldSerial = world.NextMatrixSerial();
        m_worldLocal = m_localVersion;
        m_worldParent = up;
        m_worldParentSerial = upSerial;
    }
    // Recorded even when nothing was rebuilt, so further calls return early until some pose
    // changes.
    m_worldPoses = poses;
    return m_world;
}

glm::mat4 Transform::LocalToWorld() const
{
    return World();
}

glm::mat4 Transform::WorldToLocal() const
{
    // World() must run before the serials are compared, because it is what updates m_worldSerial.
    const glm::mat4& m = World();
    if (m_inverseSerial != m_worldSerial)
    {
        m_inverse = glm::inverse(m);
        m_inverseSerial = m_worldSerial;
    }
    return m_inverse;
}

glm::vec3 Transform::Position() const
{
    GameObject* parent = m_owner.Parent();
    return parent ? parent->GetTransform().TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& world)
{
    GameObject* parent = m_owner.Parent();
    m_localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    Changed();
}

glm::quat Transform::Rotation() const
{
    GameObject* parent = m_owner.Parent();
    return parent ? parent->GetTransform().Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& world)
{
    GameObject* parent = m_owner.Parent();
    // Rotation() is parent * local, so the parent's inverse goes on the left.
    m_localRotation = parent ? glm::inverse(parent->GetTransform().Rotation()) * world : world;
    Changed();
}

glm::vec3 Transform::LossyScale() const
{
    GameObject* parent = m_owner.Parent();
    // A product per axis that ignores rotation, so it is inexact under a rotated parent with
    // uneven scale.
    return parent ? parent->GetTransform().LossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::EulerAngles() const
{
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up)
{
    glm::vec3 dir = worldTarget - Position();
    // A target at the object's own position gives no direction to normalize; the rotation is kept.
    if (glm::length(dir) < 1e-6f)
    {
        return;
    }
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

// Each setter has to end here, or World() would go on returning the old matrix. Children are not
// visited: they notice through the pose count and the parent's serial.
void Transform::Changed()
{
    ++m_localVersion;
    m_owner.GetWorld().PoseChanged();
}

} // namespace engine
