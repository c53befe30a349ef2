#pragma once
// Ray casts, trigger contacts and rigid bodies of a world. Each fixed step moves the rigid bodies,
// then reports every trigger contact that began since the last step to both objects' components
// (OnTriggerEnter), once per entry: a pair that stays in contact is not reported again, and a pair
// that separates and touches again is. Contacts need no rigid body on either side.
#include "engine/camera/Ray.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

class Physics : public System
{
  public:
    // Every layer but "Ignore Raycast".
    static constexpr unsigned DefaultRaycastLayers = ~(1u << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest hit along the ray within maxDistance on the layers of the mask.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                 unsigned layerMask = DefaultRaycastLayers) const;
    // Every hit within maxDistance, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                       unsigned layerMask = DefaultRaycastLayers) const;

    glm::vec3 Gravity() const { return m_gravity; }
    void SetGravity(const glm::vec3& g) { m_gravity = g; }
    // A horizontal plane at height y that rigid bodies with an enabled solid collider land on.
    void SetGroundPlane(float y) { m_groundY = y; }
    void ClearGroundPlane() { m_groundY.reset(); }
    std::optional<float> GroundPlane() const { return m_groundY; }

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    size_t ColliderCount() const { return m_colliders.size(); }

    void FixedStep() override;

    static uint64_t NextSerial();

  private:
    void StepBodies(float dt);
    void ReportTriggers();
    // Sorts m_entries' indices by the low bound on an axis into order.
    void SortAlong(int axis, std::vector<uint32_t>& order) const;
    // How many pairs a sweep along the axis in that order would look at.
    size_t PairsAlong(int axis, const std::vector<uint32_t>& order);
    // The axis to sweep along (0, 1, 2 for x, y, z), chosen again every so many sweeps.
    int SweepAxis();

    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    // The pairs in contact (serials, smaller first), sorted.
    std::vector<std::pair<uint64_t, uint64_t>> m_contacts;
    // Each collider's world box and its bounds, in the order of m_colliders, kept between steps: a
    // box that did not move keeps its bounds.
    struct Entry
    {
        Collider* collider = nullptr;
        WorldBox box;
        glm::vec3 lo{0.0f};
        glm::vec3 hi{0.0f};
        bool known = false;
    };
    std::vector<Entry> m_entries;
    // m_entries by the low x of their bounds, for the sweep; m_rank is each entry's place in it.
    std::vector<uint32_t> m_order;
    // When many boxes share an x range the sweep goes along y or z (m_axisOrder) instead.
    std::vector<uint32_t> m_axisOrder;
    std::vector<uint32_t> m_rank;
    std::vector<float> m_sortedLow;
    struct Found
    {
        uint32_t rankA;
        uint32_t rankB;
    };
    std::vector<Found> m_found;
    int m_sweepAxis = 0;
    uint32_t m_sweepsSinceChoice = 0;
    size_t m_entriesAtChoice = 0;
    std::vector<std::pair<uint64_t, uint64_t>> m_contactsFound;
    // The poses and the colliders the contacts above were found with: while neither changes (the
    // fixed steps of one long frame), the contacts stay and nothing new enters.
    uint64_t m_contactsPoseCount = 0;
    bool m_contactsCurrent = false;
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    std::optional<float> m_groundY;
};

} // namespace engine
