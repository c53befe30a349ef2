#pragma once
// The scene graph of a world: root objects in order, the frame phases over their components, and
// the deferred destruction queue.
//
// The phases do not walk the tree: the scene keeps the active components (enabled, on an object
// active in the hierarchy) in scene order, and for each of FixedUpdate, Update and LateUpdate the
// subset that has work in it. Anything that changes who is active or the order (a component added
// or enabled, an object activated, re-parented, moved among its siblings or finished building)
// is made between phases by inserting what became active where a rebuild would put it (a
// component's place is found from the listed component before it in scene order). What only takes
// components away leaves holes instead: a destroyed component's entry is cleared in place, and so
// are a tree's entries when it is deactivated between phases. A change during a phase marks the
// lists stale, and the next phase rebuilds them once; while a phase runs the lists stay as they
// are, and after any change each entry is checked again before its callback.
#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class Scene
{
  public:
    explicit Scene(World& world) : m_world(world) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    size_t RootCount() const { return m_roots.size(); }
    GameObject* Root(size_t i) const { return i < m_roots.size() ? m_roots[i].get() : nullptr; }
    GameObject* FindRoot(std::string_view name) const;

    // Frame phases, in the order the world calls them.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Destroys every root not marked to survive a scene load (at once).
    void UnloadForSceneChange();
    // Destroys everything at once (world tear-down).
    void Clear();

    template <typename Fn> void ForEachObject(Fn&& fn) const
    {
        for (const auto& root : m_roots)
        {
            Walk(root.get(), fn);
        }
    }
    size_t ObjectCount() const;

    // A component may now be waiting for its Start (it was enabled in an active tree, or a tree
    // under construction was finished). Until this is said again the frame walks only the
    // components that update.
    void NoteStartPending() { ++m_startEpoch; }
    // Whether a component may be waiting for its Start: the next frame starts it at that frame's
    // time, so a fast-forward takes that frame alone.
    bool IsStartPending() const { return m_startsDoneAt != m_startEpoch; }
    // Who is active, or the scene order, changed: the next phase rebuilds its lists.
    void NoteActiveChanged()
    {
        m_listsStale = true;
        ++m_activeSerial;
    }
    // Changes whenever who is active or the scene order may have changed (not when something is
    // only destroyed): what a search of active components found holds while it stays the same.
    uint64_t ActiveSerial() const { return m_activeSerial; }
    // A tree that was active went inactive. Between phases its components just leave the lists:
    // what stays is in the order a rebuild would give. During a phase the lists are rebuilt after
    // it, as for any change (the tree may come back before its turn in the same phase).
    void NoteDeactivated(GameObject& tree);
    // A tree may have become active (shown, finished building, moved, or given a component; with
    // `only`, just that component of the tree's root may have). Between phases what became active
    // joins the lists in its place in scene order; during a phase the lists are rebuilt after it.
    void NoteActivated(GameObject& tree, Component* only = nullptr);
    // A tree is about to move in the scene order (re-parented, moved among its siblings) or to
    // start building: what of it is listed leaves the lists, to come back by NoteActivated.
    void NoteLeaving(GameObject& tree);
    // A component of an active object was disabled.
    void NoteDisabled(Component& c);
    size_t ActiveComponentCount();

  private:
    friend class GameObject;
    friend class Component;

    // Indexed by list: every active component, then those with work in each phase.
    enum List
    {
        ActiveList,
        FixedList,
        UpdateList,
        LateList,
        ListCount
    };

    template <typename Fn> static void Walk(GameObject* o, Fn& fn)
    {
        fn(*o);
        for (size_t i = 0; i < o->ChildCount(); ++i)
        {
            Walk(o->Child(i), fn);
        }
    }
    void RefreshLists();
    // Counts a change of who is active. During a phase, or with a rebuild already due, it marks the
    // lists stale and says so: the change is left to the next phase's rebuild.
    bool DeferToRebuild();
    // Takes the holes out of the lists, renumbering every entry's slots.
    void CompactLists();
    // The active-list slot of the last listed component in the tree, or of the last one before the
    // tree in scene order; -1 if none.
    static int LastListedIn(const GameObject& tree);
    int LastListedBefore(const GameObject& tree) const;
    // Calls fn on each listed component that is still active (and started, when asked).
    template <typename Fn> void ForEachActive(List list, Fn&& fn);
    std::vector<Ref<Component>> ActiveSnapshot();
    // A component going away leaves the lists at once, even in the middle of a phase.
    void Unlist(Component& c);
    void UnlistTree(GameObject& tree);
    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    void QueueDestroy(GameObject* object) { m_pendingObjects.emplace_back(object); }
    void QueueDestroy(Component* component) { m_pendingComponents.emplace_back(component); }

    World& m_world;
    std::string m_name;
    uint64_t m_startEpoch = 1;
    // The epoch the last full pass for starts saw; equal means no component waits for its Start.
    uint64_t m_startsDoneAt = 0;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Ref<GameObject>> m_pendingObjects;
    std::vector<Ref<Component>> m_pendingComponents;
    std::vector<Component*> m_lists[ListCount];
    bool m_listsStale = true;
    uint64_t m_activeSerial = 1;
    // Insertions made since the last phase, and how many are made before a rebuild is asked for.
    static constexpr int kInsertsPerPhase = 8;
    int m_insertsSincePhase = 0;
    // Entries left empty by components that left the lists since the last rebuild.
    size_t m_holes = 0;
    // Phases running (a callback may broadcast pause or quit): the lists are rebuilt only at 0.
    int m_phaseDepth = 0;
};

} // namespace engine
