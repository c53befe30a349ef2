/*
 * Keeps the lists of enabled colliders and bodies, answers ray casts by testing each collider in
 * turn, and finds new trigger contacts once per fixed step. A contact search sorts the boxes along
 * x, tests the close pairs and compares the pairs found with the sorted list from the previous
 * search. Only pairs missing from that list are reported, after the new list is in place. The
 * search is skipped while neither the pose count nor the collider list has changed.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <algorithm>
#include <atomic>

namespace engine {

uint64_t Physics::NextSerial()
{
    // Process-wide so that serials never repeat across worlds either; it carries no game state.
    static std::atomic<uint64_t> next{1};
    return next++;
}

void Physics::AddCollider(Collider* c)
{
    // A second entry for the same collider would make the sweep meet its pairs twice.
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
        if (c->Raycast(ray, maxDistance, hit.distance, hit.normal))
        {
            hit.collider = c;
            hit.point = ray.GetPoint(hit.distance);
            hits.push_back(hit);
        }
    }
    // The stable sort leaves hits at equal distance in the order their colliders were added.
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
        // Local d and n keep a farther hit from overwriting the best one so far. On a tie the
        // earlier collider stays, and with no hit at all the caller's struct is left untouched.
        if (c->Raycast(ray, maxDistance, d, n) && (!found || d < hit.distance))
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
    // Bodies move first, so the contacts reported belong to the positions at the end of this step.
    StepBodies(dt);
    ReportTriggers();
}

void Physics::StepBodies(float dt)
{
    float ground = m_groundY.value_or(0.0f);
    // A null pointer tells Integrate that there is no ground; the 0 above is then never read.
    const float* groundPtr = m_groundY ? &ground : nullptr;
    // Looping over a copy keeps the iteration valid if the body list changes meanwhile.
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
    // Set before the callbacks too, so that a collider added or removed by one clears it again and
    // forces a search in the next step.
    m_contactsCurrent = true;
    // The buffers are kept between steps so that a step allocates nothing.
    auto& entries = m_entries;
    entries.clear();
    entries.reserve(m_colliders.size());
    for (Collider* c : m_colliders)
    {
        WorldBox box = c->Bounds();
        entries.push_back({c, box, box.AabbMin(), box.AabbMax()});
    }
    // Sweep along x: only boxes whose x ranges overlap are tested further.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.lo.x < b.lo.x; });
    auto& now = m_contactsFound;
    now.clear();
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // The list is sorted by lower x, so the first box starting beyond this one's upper x ends
        // the inner loop. With ranges 0..2, 1..3 and 5..6, the first box is tested against the
        // second and stops at the third.
        for (size_t j = i + 1; j < entries.size() && entries[j].lo.x <= entries[i].hi.x; ++j)
        {
            const Entry& a = entries[i];
            const Entry& b = entries[j];
            // At least one side has to be a trigger; two solid colliders make no contact here.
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
            // Smaller serial first, so colliders 7 and 3 give (3, 7) whichever comes first along x
            // this time.
            std::pair<uint64_t, uint64_t> key = sa < sb ? std::pair(sa, sb) : std::pair(sb, sa);
            now.push_back(key);
            // m_contacts still holds the previous search's pairs, sorted as the binary search
            // needs.
            if (!std::binary_search(m_contacts.begin(), m_contacts.end(), key))
            {
                entered.emplace_back(a.collider, b.collider);
            }
        }
    }
    // Each pair is met once per sweep (a collider is listed once), so sorting is all a set would add.
    std::sort(now.begin(), now.end());
    // The old list becomes the buffer for the next search. Next time's binary search relies on the
    // sort just done.
    std::swap(m_contacts, now);
    // Callbacks may disable or destroy colliders: each side is checked before it is told.
    auto tell = [](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!self || !other)
        {
            return;
        }
        // A callback may add or remove components, so the loop runs over its own list of
        // references and checks each one again before the call.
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
        // The second call checks both sides afresh, since the first may have destroyed either
        // collider.
        tell(a, b);
        tell(b, a);
    }
}

} // namespace engine
