#pragma once
// Local position, rotation and scale of a game object; world values are computed through the parents.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class GameObject;

class Transform
{
  public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& Owner() const { return m_owner; }

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalPosition(const glm::vec3& p)
    {
        m_localPosition = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& r)
    {
        m_localRotation = r;
        Changed();
    }
    void SetLocalScale(const glm::vec3& s)
    {
        m_localScale = s;
        Changed();
    }
    // Euler angles in degrees, applied Z, then X, then Y (as the usual game engines do).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    // Names the world matrix as it is now: the same number means the same matrix, bit for bit, so
    // what is worked out from it may be kept under that number.
    uint64_t WorldSerial() const
    {
        World();
        return m_worldSerial;
    }
    glm::mat4 WorldToLocal() const;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

  private:
    // Tells the world that a pose changed (World::PoseCount).
    void Changed();

    GameObject& m_owner;
    // The world matrix is kept with what it was made from: this transform's local values (their
    // version), its parent and the parent's matrix (its serial). While all three are the same it is
    // the same product again; while no pose anywhere changed it is not even checked.
    const glm::mat4& World() const;
    mutable glm::mat4 m_world{1.0f};
    mutable uint64_t m_worldSerial = 0; // 0: never made
    mutable uint64_t m_worldLocal = 0;  // the local version it was made from
    mutable const Transform* m_worldParent = nullptr;
    mutable uint64_t m_worldParentSerial = 0;
    mutable uint64_t m_worldPoses = ~uint64_t{0};
    mutable glm::mat4 m_inverse{1.0f};
    mutable uint64_t m_inverseSerial = 0;
    uint64_t m_localVersion = 1;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
};

} // namespace engine
