/*
 * Runs the frame callbacks of active components from flat lists kept in scene order, and owns the
 * destruction of whatever was queued. Every listed component stores its index in each list in
 * m_slots, so entries and slots have to change together. The Note methods patch the lists between
 * phases; during a phase they only mark them stale, and the next outermost ForEachActive rebuilds
 * them through RefreshLists before it iterates. Starts are tracked by comparing two epochs, which
 * lets RunUpdate visit the short update list when nothing waits.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/Guarded.h"

#include <algorithm>
#include <exception>

namespace engine {
using detail::Guarded;

Scene::~Scene()
{
    // Done here rather than left to the members: they are destroyed in reverse order, so m_lists
    // would be gone before the objects in m_roots.
    Clear();
}

// With duplicate names the first root in order wins; inactive roots count too.
GameObject* Scene::FindRoot(std::string_view name) const
{
    for (const auto& r : m_roots)
    {
        if (r->Name() == name && !r->IsDestroyPending())
        {
            return r.get();
        }
    }
    return nullptr;
}

// Counts inactive objects and those awaiting destruction as well, since Walk filters nothing.
size_t Scene::ObjectCount() const
{
    size_t n = 0;
    ForEachObject([&n](GameObject&) { ++n; });
    return n;
}

// Inside a phase the refresh does nothing, so the count then reflects the lists as they stand,
// less the holes.
size_t Scene::ActiveComponentCount()
{
    RefreshLists();
    const auto& active = m_lists[ActiveList];
    return static_cast<size_t>(
        std::count_if(active.begin(), active.end(), [](const Component* c) { return c != nullptr; }));
}

void Scene::RefreshLists()
{
    if (!m_listsStale || m_phaseDepth > 0)
    {
        return;
    }
    // Slots are reset through the old active list before it is cleared; otherwise a component that
    // is no longer active would keep its old index and still look listed. The phase lists are
    // subsets of this one, so one pass covers them.
    for (Component* c : m_lists[ActiveList])
    {
        if (c)
        {
            std::fill(std::begin(c->m_slots), std::end(c->m_slots), -1);
        }
    }
    for (auto& list : m_lists)
    {
        list.clear();
    }
    auto add = [this](Component* c, List list) {
        c->m_slots[list] = static_cast<int>(m_lists[list].size());
        m_lists[list].push_back(c);
    };
    auto visit = [&](auto& self, GameObject* o) -> void {
        // An inactive or unfinished object hides its whole subtree, so the walk stops here and
        // ActiveInHierarchy need not be asked for each object.
        if (!o->ActiveSelf() || o->m_building)
        {
            return;
        }
        for (const auto& c : o->Components())
        {
            if (c->Enabled() && !c->m_destroyPending)
            {
                add(c.get(), ActiveList);
                // A component that wants no update gets no phase bits and joins the active list
                // alone, where Start and the broadcasts still reach it.
                unsigned phases = c->WantsUpdate() ? c->UpdatePhases() : 0;
                if (phases & Component::kFixedUpdatePhase)
                {
                    add(c.get(), FixedList);
                }
                if (phases & Component::kUpdatePhase)
                {
                    add(c.get(), UpdateList);
                }
                if (phases & Component::kLateUpdatePhase)
                {
                    add(c.get(), LateList);
                }
            }
        }
        for (size_t i = 0; i < o->ChildCount(); ++i)
        {
            self(self, o->Child(i));
        }
    };
    for (const auto& root : m_roots)
    {
        visit(visit, root.get());
    }
    m_listsStale = false;
    m_holes = 0;
}

// Clears entries instead of erasing them, so the indices of other components, and of a
// ForEachActive loop in progress, stay valid.
void Scene::Unlist(Component& c)
{
    static_assert(sizeof(Component::m_slots) / sizeof(int) == ListCount, "a slot for each list");
    for (int list = 0; list < ListCount; ++list)
    {
        int slot = c.m_slots[list];
        // The slot is used only if the entry there really is this component, so an outdated number
        // cannot clear someone else's entry.
        if (slot >= 0 && static_cast<size_t>(slot) < m_lists[list].size() &&
            m_lists[list][static_cast<size_t>(slot)] == &c)
        {
            m_lists[list][static_cast<size_t>(slot)] = nullptr;
        }
        c.m_slots[list] = -1;
    }
    // The others keep their order; the holes are skipped, and swept out once they are many.
    if (++m_holes > m_lists[ActiveList].size() / 2 + 256)
    {
        m_listsStale = true;
    }
}

void Scene::UnlistTree(GameObject& tree)
{
    for (const auto& c : tree.Components())
    {
        // Unlist counts a hole on each call, so components that are not in the lists are kept away
        // from it.
        if (c->Listed())
        {
            Unlist(*c);
        }
    }
    for (size_t i = 0; i < tree.ChildCount(); ++i)
    {
        UnlistTree(*tree.Child(i));
    }
}

// Must not run during a phase, because it shifts entries under the running loop; NoteActivated
// gets here only after DeferToRebuild has ruled that out.
void Scene::CompactLists()
{
    if (m_holes == 0)
    {
        return;
    }
    for (int list = 0; list < ListCount; ++list)
    {
        auto& entries = m_lists[list];
        size_t kept = 0;
        for (Component* c : entries)
        {
            if (c)
            {
                c->m_slots[list] = static_cast<int>(kept);
                // Writing in place works because kept never passes the read position: A, null, B
                // becomes A, B with slots 0 and 1, and the resize drops the tail.
                entries[kept++] = c;
            }
        }
        entries.resize(kept);
    }
    m_holes = 0;
}

int Scene::LastListedIn(const GameObject& tree)
{
    if (!tree.ActiveSelf() || tree.m_building)
    {
        return -1;
    }
    // Scene order puts an object's own components before its children, so searching backwards
    // means last child first and own components last; the first hit is the answer.
    for (size_t i = tree.ChildCount(); i-- > 0;)
    {
        if (int slot = LastListedIn(*tree.Child(i)); slot >= 0)
        {
            return slot;
        }
    }
    const auto& components = tree.Components();
    for (size_t i = components.size(); i-- > 0;)
    {
        if (int slot = components[i]->m_slots[ActiveList]; slot >= 0)
        {
            return slot;
        }
    }
    return -1;
}

// Climbs from the tree to its root. For the third child of P it tries the second child's tree, the
// first child's, then P's components from the back, and then repeats the search from P.
int Scene::LastListedBefore(const GameObject& tree) const
{
    // In scene order a tree comes after its parent's components and its earlier siblings' trees.
    for (const GameObject* node = &tree;;)
    {
        const GameObject* parent = node->Parent();
        int index = node->SiblingIndex();
        for (int i = index - 1; i >= 0; --i)
        {
            const GameObject* sibling =
                parent ? parent->Child(static_cast<size_t>(i)) : Root(static_cast<size_t>(i));
            if (int slot = sibling ? LastListedIn(*sibling) : -1; slot >= 0)
            {
                return slot;
            }
        }
        if (!parent)
        {
            return -1;
        }
        const auto& components = parent->Components();
        for (size_t i = components.size(); i-- > 0;)
        {
            if (int slot = components[i]->m_slots[ActiveList]; slot >= 0)
            {
                return slot;
            }
        }
        node = parent;
    }
}

bool Scene::DeferToRebuild()
{
    ++m_activeSerial;
    // Inserting during a phase would shift entries under the loop in ForEachActive and could make
    // it visit a component twice; with a rebuild already due, patching would be wasted work.
    if (m_phaseDepth > 0 || m_listsStale)
    {
        m_listsStale = true;
        return true;
    }
    return false;
}

// Expects the tree to be in its final place with its flags already set, since both the activation
// test and the search for the insertion point read them.
void Scene::NoteActivated(GameObject& tree, Component* only)
{
    if (DeferToRebuild())
    {
        return;
    }
    if (!tree.ActiveInHierarchy())
    {
        return;
    }
    // What joins, in scene order, with the filters of a rebuild.
    std::vector<Component*> joining;
    bool listedAlready = false;
    auto take = [&](Component* c) {
        if (c->Enabled() && !c->m_destroyPending)
        {
            listedAlready = listedAlready || c->Listed();
            joining.push_back(c);
        }
    };
    auto visit = [&](auto& self, GameObject* o) -> void {
        if (!o->ActiveSelf() || o->m_building)
        {
            return;
        }
        for (const auto& c : o->Components())
        {
            take(c.get());
        }
        for (size_t i = 0; i < o->ChildCount(); ++i)
        {
            self(self, o->Child(i));
        }
    };
    if (only)
    {
        take(only);
    }
    else
    {
        visit(visit, &tree);
    }
    // Inserting a component that is still listed would give it two entries and so two callbacks
    // per phase.
    if (listedAlready)
    {
        // Not a change this can place: a rebuild sorts it out.
        m_listsStale = true;
        return;
    }
    if (joining.empty())
    {
        return;
    }
    // Each insertion moves and renumbers what follows it: past a few between two phases (a burst
    // of effects, a view built piece by piece) one rebuild is cheaper.
    if (++m_insertsSincePhase > kInsertsPerPhase)
    {
        m_listsStale = true;
        return;
    }
    // Holes have to go first: the search and the renumbering below dereference every entry they
    // touch.
    CompactLists();
    int before = -1;
    if (only)
    {
        // The root's own components before this one come first.
        const auto& components = tree.Components();
        size_t at = 0;
        while (at < components.size() && components[at].get() != only)
        {
            ++at;
        }
        for (size_t i = at; i-- > 0 && before < 0;)
        {
            // An unlisted neighbour gives -1, so the loop goes on to the one before it.
            before = components[i]->m_slots[ActiveList];
        }
    }
    if (before < 0)
    {
        before = LastListedBefore(tree);
    }
    // The phase lists first: they are in active-list order, so their place is found by the slots
    // the active list has before it changes.
    for (int list = FixedList; list < ListCount; ++list)
    {
        unsigned phase = list == FixedList    ? Component::kFixedUpdatePhase
                         : list == UpdateList ? Component::kUpdatePhase
                                              : Component::kLateUpdatePhase;
        auto& entries = m_lists[list];
        // With before at 4 and entries whose active slots are 1, 3 and 7, the new ones go in at
        // index 2, ahead of the 7.
        auto at = std::partition_point(entries.begin(), entries.end(), [before](const Component* c) {
            return c->m_slots[ActiveList] <= before;
        });
        size_t from = static_cast<size_t>(at - entries.begin());
        size_t added = 0;
        for (Component* c : joining)
        {
            unsigned phases = c->WantsUpdate() ? c->UpdatePhases() : 0;
            if (phases & phase)
            {
                entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(from + added), c);
                ++added;
            }
        }
        // If nothing was added, nothing moved, and the old slots still hold.
        for (size_t i = from; added > 0 && i < entries.size(); ++i)
        {
            entries[i]->m_slots[list] = static_cast<int>(i);
        }
    }
    auto& active = m_lists[ActiveList];
    // When nothing listed comes before, -1 becomes 0 and the newcomers go to the front. With
    // before at 4, two newcomers take slots 5 and 6, and the old 5 becomes 7.
    size_t from = static_cast<size_t>(before + 1);
    active.insert(active.begin() + static_cast<std::ptrdiff_t>(from), joining.begin(), joining.end());
    for (size_t i = from; i < active.size(); ++i)
    {
        active[i]->m_slots[ActiveList] = static_cast<int>(i);
    }
}

// Has to be called before the move: if entries were still listed, NoteActivated would give up on
// placing them and ask for a rebuild.
void Scene::NoteLeaving(GameObject& tree)
{
    if (DeferToRebuild())
    {
        return;
    }
    UnlistTree(tree);
}

void Scene::NoteDisabled(Component& c)
{
    if (DeferToRebuild())
    {
        return;
    }
    if (c.Listed())
    {
        Unlist(c);
    }
}

void Scene::NoteDeactivated(GameObject& tree)
{
    if (DeferToRebuild())
    {
        return;
    }
    UnlistTree(tree);
}

template <typename Fn> void Scene::ForEachActive(List which, Fn&& fn)
{
    // Comes before the depth is raised, because RefreshLists refuses to rebuild while any phase is
    // running. A nested pass therefore uses the lists as they are.
    RefreshLists();
    m_insertsSincePhase = 0;
    const std::vector<Component*>& list = m_lists[which];
    ++m_phaseDepth;
    // Components that became active during this pass wait for the next one, as they always have.
    for (size_t i = 0, n = list.size(); i < n; ++i)
    {
        Component* c = list[i];
        // An unchanged list holds only active components; after any change each one is asked again.
        if (c && !c->m_destroyPending && (!m_listsStale || c->IsActiveAndEnabled()))
        {
            fn(c);
        }
    }
    --m_phaseDepth;
}

void Scene::RunStart()
{
    if (m_startsDoneAt == m_startEpoch)
    {
        return;
    }
    // Starts may enable more components: those bump the epoch and get their own pass.
    uint64_t epoch = m_startEpoch;
    ForEachActive(ActiveList, [](Component* c) {
        if (!c->m_started)
        {
            // Set before the call, so a Start that throws is logged once and not tried again.
            c->m_started = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
    });
    // Stores the epoch read before the pass. If it was 3 and a Start raised it to 4, the 3 stored
    // here still differs, and the next pass picks up the newcomer.
    m_startsDoneAt = epoch;
}

void Scene::RunFixedUpdate()
{
    ForEachActive(FixedList, [](Component* c) {
        // A component enabled after the last start pass is skipped until RunStart or RunUpdate has
        // started it.
        if (c->m_started)
        {
            Guarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
    });
}

void Scene::RunUpdate()
{
    // With no Start pending, components without an Update need no visit.
    uint64_t epoch = m_startEpoch;
    bool startsPending = m_startsDoneAt != epoch;
    // Components without an Update appear only in the active list, so that is the one to walk
    // while any of them may need its Start.
    ForEachActive(startsPending ? ActiveList : UpdateList, [this](Component* c) {
        if (!c->m_started)
        {
            c->m_started = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
        // Asked again here because the active list also holds components without an Update, and
        // because the Start just above may have disabled this one.
        if (c->WantsUpdate() && (c->UpdatePhases() & Component::kUpdatePhase) &&
            (!m_listsStale || c->IsActiveAndEnabled()))
        {
            Guarded(*c, "Update", [c] { c->Update(); });
        }
    });
    if (startsPending)
    {
        m_startsDoneAt = epoch;
    }
}

void Scene::RunLateUpdate()
{
    ForEachActive(LateList, [](Component* c) {
        if (c->m_started)
        {
            Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    });
}

// Collects before any handler runs, so handlers are not called from inside this pass. Refs let the
// caller skip a component destroyed by an earlier handler; one merely disabled is still told.
std::vector<Ref<Component>> Scene::ActiveSnapshot()
{
    std::vector<Ref<Component>> out;
    ForEachActive(ActiveList, [&out](Component* c) { out.emplace_back(c); });
    return out;
}

// Rare, and every handler may change the scene: a broadcast goes to those active when it began.
void Scene::BroadcastPause(bool paused)
{
    for (auto& ref : ActiveSnapshot())
    {
        if (Component* c = ref.Get())
        {
            Guarded(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

void Scene::BroadcastQuit()
{
    for (auto& ref : ActiveSnapshot())
    {
        if (Component* c = ref.Get())
        {
            Guarded(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
        }
    }
}

void Scene::FlushDestroyed()
{
    // Destroy callbacks may queue further destruction; loop until the queues are empty.
    while (!m_pendingComponents.empty() || !m_pendingObjects.empty())
    {
        // The queue is moved to a local because callbacks may append to the member, which would
        // invalidate the iteration. The clear gives the moved-from vector a known state.
        auto components = std::move(m_pendingComponents);
        m_pendingComponents.clear();
        for (auto& ref : components)
        {
            Component* c = ref.Get();
            // Null if the component is already gone, for instance when it was queued twice.
            if (!c)
            {
                continue;
            }
            GameObject& owner = c->GetGameObject();
            if (c->m_enabledCalled)
            {
                // Cleared before the call so that OnDisable is not delivered a second time.
                c->m_enabledCalled = false;
                Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
            }
            // A component that never awoke gets no OnDestroy either.
            if (c->m_awoken)
            {
                Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
            auto& list = owner.m_components;
            // Erasing the owning pointer deletes the component, so c must not be used after this.
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        auto objects = std::move(m_pendingObjects);
        m_pendingObjects.clear();
        for (auto& ref : objects)
        {
            GameObject* o = ref.Get();
            if (!o)
            {
                continue;
            }
            // Callbacks run while the object is still in the tree; only then is it detached and
            // its ownership released.
            o->CallDestroyCallbacks();
            auto owned = o->Detach();
            owned.reset();
        }
    }
}

void Scene::UnloadForSceneChange()
{
    // Gathered first because destroying a root changes m_roots. A Ref reads null if another root's
    // callbacks already destroyed its object, and roots created by those callbacks are not in this
    // list.
    std::vector<Ref<GameObject>> doomed;
    for (const auto& root : m_roots)
    {
        if (!root->DontDestroyOnLoad())
        {
            doomed.emplace_back(root.get());
        }
    }
    for (auto& ref : doomed)
    {
        if (GameObject* o = ref.Get())
        {
            GameObject::DestroyImmediate(o);
        }
    }
}

void Scene::Clear()
{
    // Rereads the last root each time, so roots added by destroy callbacks go as well. The loop
    // relies on DestroyImmediate taking the root out of m_roots.
    while (!m_roots.empty())
    {
        GameObject::DestroyImmediate(m_roots.back().get());
    }
    m_pendingObjects.clear();
    m_pendingComponents.clear();
}

// An index out of range, including the default -1, appends.
void Scene::AddRoot(std::unique_ptr<GameObject> object, int index)
{
    if (index < 0 || index > static_cast<int>(m_roots.size()))
    {
        m_roots.push_back(std::move(object));
    }
    else
    {
        m_roots.insert(m_roots.begin() + index, std::move(object));
    }
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object)
{
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it)
    {
        if (it->get() == object)
        {
            // Ownership is moved out before the erase, which would otherwise delete the object.
            // The remaining roots keep their order.
            auto owned = std::move(*it);
            m_roots.erase(it);
            return owned;
        }
    }
    return nullptr;
}

int Scene::RootIndex(const GameObject* object) const
{
    for (size_t i = 0; i < m_roots.size(); ++i)
    {
        if (m_roots[i].get() == object)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
