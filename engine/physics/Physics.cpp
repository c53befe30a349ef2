#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

uint64_t Physics::NextSerial()
{
    // Process-wide so that serials never repeat across worlds either; it carries no game state.
    static std::atomic<uint64_t> next{1};
    return next++;
}

void Physics::AddCollider(Collider* c)
{
    if (std::find(m_colliders.begin(), m_colliders.end(), c) == m_colliders.end())
    {
        m_colliders.push_back(c);
        m_contactsCurrent = false;
    }
}

void Physics::RemoveCollider(Collider* c)
{
    if (std::erase(m_colliders, c) > 0)
    {
        m_contactsCurrent = false;
    }
}

void Physics::AddBody(Rigidbody* b)
{
    if (std::find(m_bodies.begin(), m_bodies.end(), b) == m_bodies.end())
    {
        m_bodies.push_back(b);
    }
}

void Physics::RemoveBody(Rigidbody* b)
{
    std::erase(m_bodies, b);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) const
{
    std::vector<RaycastHit> hits;
    for (Collider* c : m_colliders)
    {
        if (!(Layers::Mask(c->GetGameObject().Layer()) & layerMask))
        {
            continue;
        }
        RaycastHit hit;
        if (c->RaycastShown(ray, maxDistance, hit.distance, hit.normal))
        {
            hit.collider = c;
            hit.point = ray.GetPoint(hit.distance);
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) const
{
    bool found = false;
    for (Collider* c : m_colliders)
    {
        if (!(Layers::Mask(c->GetGameObject().Layer()) & layerMask))
        {
            continue;
        }
        float d = 0.0f;
        glm::vec3 n(0.0f);
        if (c->RaycastShown(ray, maxDistance, d, n) && (!found || d < hit.distance))
        {
            found = true;
            hit.collider = c;
            hit.distance = d;
            hit.normal = n;
        }
    }
    if (found)
    {
        hit.point = ray.GetPoint(hit.distance);
    }
    return found;
}

void Physics::FixedStep()
{
    float dt = World::Current().GetTime().fixedDeltaTime;
    StepBodies(dt);
    ReportTriggers();
}

void Physics::StepBodies(float dt)
{
    float ground = m_groundY.value_or(0.0f);
    const float* groundPtr = m_groundY ? &ground : nullptr;
    for (Rigidbody* b : std::vector<Rigidbody*>(m_bodies))
    {
        b->Integrate(m_gravity, dt, groundPtr);
    }
}

void Physics::ReportTriggers()
{
    uint64_t poses = World::Current().PoseCount();
    if (m_contactsCurrent && poses == m_contactsPoseCount)
    {
        return;
    }
    // Taken before the callbacks: whatever they move is looked at in the next step.
    m_contactsPoseCount = poses;
    m_contactsCurrent = true;
    // The buffers are kept between steps so that a step allocates nothing.
    auto& entries = m_entries;
    if (entries.size() != m_colliders.size())
    {
        entries.resize(m_colliders.size());
    }
    for (size_t i = 0; i < m_colliders.size(); ++i)
    {
        Collider* c = m_colliders[i];
        Entry& e = entries[i];
        WorldBox box = c->Bounds();
        // Bit for bit: a box that stood still has the bounds it had.
        if (!e.known || e.collider != c || std::memcmp(&box, &e.box, sizeof box) != 0)
        {
            e.collider = c;
            e.box = box;
            e.lo = box.AabbMin();
            e.hi = box.AabbMax();
            e.known = true;
        }
    }
    // Sweep along x: only boxes whose x ranges overlap are tested further. The indices are sorted
    // as the entries themselves were, so pairs are met in the same order.
    auto& order = m_order;
    order.resize(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
    {
        order[i] = static_cast<uint32_t>(i);
    }
    std::sort(order.begin(), order.end(),
              [&entries](uint32_t a, uint32_t b) { return entries[a].lo.x < entries[b].lo.x; });
    auto& now = m_contactsFound;
    now.clear();
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (size_t i = 0; i < order.size(); ++i)
    {
        const Entry& a = entries[order[i]];
        for (size_t j = i + 1; j < order.size() && entries[order[j]].lo.x <= a.hi.x; ++j)
        {
            const Entry& b = entries[order[j]];
            if (!a.collider->IsTrigger() && !b.collider->IsTrigger())
            {
                continue;
            }
            if (&a.collider->GetGameObject() == &b.collider->GetGameObject())
            {
                continue;
            }
            if (a.lo.y > b.hi.y || b.lo.y > a.hi.y || a.lo.z > b.hi.z || b.lo.z > a.hi.z)
            {
                continue;
            }
            if (!a.box.Overlaps(b.box))
            {
                continue;
            }
            uint64_t sa = a.collider->Serial();
            uint64_t sb = b.collider->Serial();
            std::pair<uint64_t, uint64_t> key = sa < sb ? std::pair(sa, sb) : std::pair(sb, sa);
            now.push_back(key);
            if (!std::binary_search(m_contacts.begin(), m_contacts.end(), key))
            {
                entered.emplace_back(a.collider, b.collider);
            }
        }
    }
    // Each pair is met once per sweep (a collider is listed once), so sorting is all a set would add.
    std::sort(now.begin(), now.end());
    std::swap(m_contacts, now);
    // Callbacks may disable or destroy colliders: each side is checked before it is told.
    auto tell = [](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!self || !other)
        {
            return;
        }
        std::vector<Ref<Component>> targets;
        for (const auto& comp : self->GetGameObject().Components())
        {
            targets.emplace_back(comp.get());
        }
        for (auto& t : targets)
        {
            if (t && t->IsActiveAndEnabled() && other)
            {
                t->OnTriggerEnter(*other.Get());
            }
        }
    };
    for (auto& [a, b] : entered)
    {
        tell(a, b);
        tell(b, a);
    }
}

} // namespace engine
