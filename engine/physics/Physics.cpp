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

void Physics::SortAlong(int axis, std::vector<uint32_t>& order) const
{
    const auto& entries = m_entries;
    order.resize(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
    {
        order[i] = static_cast<uint32_t>(i);
    }
    // Along x, the sweep of every step, the comparison reads a fixed field.
    if (axis == 0)
    {
        std::sort(order.begin(), order.end(),
                  [&entries](uint32_t a, uint32_t b) { return entries[a].lo.x < entries[b].lo.x; });
        return;
    }
    std::sort(order.begin(), order.end(),
              [&entries, axis](uint32_t a, uint32_t b) { return entries[a].lo[axis] < entries[b].lo[axis]; });
}

size_t Physics::PairsAlong(int axis, const std::vector<uint32_t>& order)
{
    // Box i is looked at with every later box starting no further than its end.
    const auto& entries = m_entries;
    auto& low = m_sortedLow;
    low.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i)
    {
        low[i] = entries[order[i]].lo[axis];
    }
    size_t pairs = 0;
    for (size_t i = 0; i < order.size(); ++i)
    {
        auto end = std::upper_bound(low.begin() + static_cast<std::ptrdiff_t>(i) + 1, low.end(),
                                    entries[order[i]].hi[axis]);
        pairs += static_cast<size_t>(end - low.begin()) - i - 1;
    }
    return pairs;
}

int Physics::SweepAxis()
{
    // A few boxes cost little whatever the axis; boxes rarely change their layout from one step to
    // the next, so the choice is made again only now and then.
    constexpr size_t kFewBoxes = 64;
    constexpr uint32_t kSweepsPerChoice = 256;
    constexpr size_t kPairsPerBox = 8;
    size_t n = m_entries.size();
    if (n < kFewBoxes)
    {
        return 0;
    }
    if (m_sweepsSinceChoice++ % kSweepsPerChoice != 0 && n == m_entriesAtChoice)
    {
        return m_sweepAxis;
    }
    m_sweepsSinceChoice = 1;
    m_entriesAtChoice = n;
    m_sweepAxis = 0;
    size_t fewest = PairsAlong(0, m_order);
    if (fewest > kPairsPerBox * n)
    {
        for (int axis : {2, 1})
        {
            SortAlong(axis, m_axisOrder);
            size_t pairs = PairsAlong(axis, m_axisOrder);
            if (pairs < fewest / 2)
            {
                m_sweepAxis = axis;
                fewest = pairs;
            }
        }
    }
    return m_sweepAxis;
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
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared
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
    SortAlong(0, order);
    auto& now = m_contactsFound;
    now.clear();
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    auto note = [&](uint32_t a, uint32_t b) {
        uint64_t sa = entries[a].collider->Serial();
        uint64_t sb = entries[b].collider->Serial();
        std::pair<uint64_t, uint64_t> key = sa < sb ? std::pair(sa, sb) : std::pair(sb, sa);
        now.push_back(key);
        if (!std::binary_search(m_contacts.begin(), m_contacts.end(), key))
        {
            entered.emplace_back(entries[a].collider, entries[b].collider);
        }
    };
    // Boxes sharing an x range (a row of them along z) make the sweep look at nearly every pair;
    // then it goes along the axis that looks at fewest, and the pairs found are put back in the
    // order the sweep along x meets them (by their places in it), so contacts are told the same.
    int axis = SweepAxis();
    // Whether a pair (a first in the order along x) is a trigger contact.
    auto touching = [](const Entry& a, const Entry& b) {
        if (!a.collider->IsTrigger() && !b.collider->IsTrigger())
        {
            return false;
        }
        if (&a.collider->GetGameObject() == &b.collider->GetGameObject())
        {
            return false;
        }
        if (a.lo.y > b.hi.y || b.lo.y > a.hi.y || a.lo.z > b.hi.z || b.lo.z > a.hi.z)
        {
            return false;
        }
        return a.box.Overlaps(b.box);
    };
    if (axis == 0)
    {
        for (size_t i = 0; i < order.size(); ++i)
        {
            const Entry& a = entries[order[i]];
            for (size_t j = i + 1; j < order.size() && entries[order[j]].lo.x <= a.hi.x; ++j)
            {
                if (touching(a, entries[order[j]]))
                {
                    note(order[i], order[j]);
                }
            }
        }
    }
    else
    {
        SortAlong(axis, m_axisOrder);
        auto& rank = m_rank;
        rank.resize(entries.size());
        for (size_t i = 0; i < order.size(); ++i)
        {
            rank[order[i]] = static_cast<uint32_t>(i);
        }
        auto& found = m_found;
        found.clear();
        const auto& along = m_axisOrder;
        for (size_t i = 0; i < along.size(); ++i)
        {
            float hi = entries[along[i]].hi[axis];
            for (size_t j = i + 1; j < along.size() && entries[along[j]].lo[axis] <= hi; ++j)
            {
                uint32_t a = along[i];
                uint32_t b = along[j];
                if (rank[a] > rank[b])
                {
                    std::swap(a, b);
                }
                // The sweep along x meets (a, b) only when b starts within a's x range.
                if (entries[b].lo.x <= entries[a].hi.x && touching(entries[a], entries[b]))
                {
                    found.push_back({rank[a], rank[b]});
                }
            }
        }
        std::sort(found.begin(), found.end(), [](const Found& l, const Found& r) {
            return l.rankA != r.rankA ? l.rankA < r.rankA : l.rankB < r.rankB;
        });
        for (const Found& f : found)
        {
            note(order[f.rankA], order[f.rankB]);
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
