/*
 * Game objects form an ownership tree: a parent's child list or the scene's root list holds the
 * one owning pointer, and creation, reparenting, reordering and destruction hand that pointer
 * along. Whether an object is active is worked out by walking up its parents; the scene is told
 * about changes through its Note calls, and RefreshActivation and RefreshComponent turn the result
 * into Awake, OnEnable and OnDisable. Destroy only marks and queues, while DestroyImmediate calls
 * the callbacks and frees at once. The component half forwards timers and routines to the world of
 * its object, so a component must be attached before it uses them.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Timers.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {
using detail::Guarded;

GameObject::GameObject(World& world, std::string name)
    : m_world(&world), m_name(std::move(name)), m_transform(*this)
{
}

GameObject::~GameObject()
{
    // Children first, then components, so that a component never outlives the object it sits on.
    m_children.clear();
    // Cleared here rather than left to the member destructors, because ~Component still reaches
    // the world through this object.
    m_components.clear();
}

// With a parent, the new object joins the parent's world as its last child and copies its layer
// once; later layer changes are not followed. Without one it becomes a root of the current world.
// The returned pointer does not own the object.
GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    World& world = parent ? parent->GetWorld() : World::Current();
    auto owned = std::unique_ptr<GameObject>(new GameObject(world, std::move(name)));
    GameObject* raw = owned.get();
    if (parent)
    {
        raw->m_parent = parent;
        raw->m_layer = parent->m_layer;
        parent->m_children.push_back(std::move(owned));
    }
    else
    {
        world.GetScene().AddRoot(std::move(owned));
    }
    return raw;
}

// "A/B/C" splits into first "A" and rest "B/C". When one active A has no active B/C below it, the
// search goes on with the next A, so the first complete match in visiting order wins. The visit is
// not cut short; once something is found, the remaining calls return at once.
GameObject* GameObject::Find(std::string_view path)
{
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = nullptr;
    World::Current().GetScene().ForEachObject([&](GameObject& o) {
        if (found || o.m_destroyPending || o.Name() != first || !o.ActiveInHierarchy())
        {
            return;
        }
        // FindChild also returns inactive nodes, hence the second activity test on the target.
        GameObject* target = rest.empty() ? &o : o.FindChild(rest);
        if (target && target->ActiveInHierarchy())
        {
            found = target;
        }
    });
    return found;
}

void GameObject::SetLayerRecursively(int layer)
{
    m_layer = layer;
    for (auto& c : m_children)
    {
        c->SetLayerRecursively(layer);
    }
}

// Nothing is cached: the cost grows with depth, and one inactive or still building ancestor makes
// the whole subtree inactive.
bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->m_parent)
    {
        if (!o->m_activeSelf || o->m_building)
        {
            return false;
        }
    }
    return true;
}

void GameObject::SetBuilding(bool building)
{
    if (m_building == building)
    {
        return;
    }
    Scene& scene = m_world->GetScene();
    if (building)
    {
        // Told before the flag is set, while ActiveInHierarchy still gives the old answer; the
        // opposite direction clears the flag first and tells the scene afterwards.
        scene.NoteLeaving(*this);
        m_building = true;
        return;
    }
    // A finished tree's components become visible to the frame's Start pass.
    scene.NoteStartPending();
    m_building = false;
    scene.NoteActivated(*this);
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active)
    {
        return;
    }
    // Must be read before the flag changes. Under an inactive parent it is false, so switching off
    // there sends the scene no note.
    bool wasActive = !active && ActiveInHierarchy();
    m_activeSelf = active;
    if (wasActive)
    {
        m_world->GetScene().NoteDeactivated(*this);
    }
    else if (active)
    {
        m_world->GetScene().NoteActivated(*this);
    }
    RefreshActivation();
}

// Brings one component's callbacks in line with its state. Each flag is set before its callback
// runs, so a callback that leads back here does not trigger itself again. Awake depends on the
// object alone: a disabled component on an active object is awoken but gets no OnEnable.
void GameObject::RefreshComponent(Component& c, bool active)
{
    if (active && !c.m_awoken)
    {
        c.m_awoken = true;
        Guarded(c, "Awake", [&c] { c.Awake(); });
    }
    // Evaluated after Awake, so an Awake that disables or destroys its own component suppresses
    // the OnEnable that would follow.
    bool shouldBeEnabled = active && c.m_enabled && !c.m_destroyPending;
    if (shouldBeEnabled && !c.m_started)
    {
        m_world->GetScene().NoteStartPending();
    }
    if (shouldBeEnabled && !c.m_enabledCalled)
    {
        c.m_enabledCalled = true;
        Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
    }
    else if (!shouldBeEnabled && c.m_enabledCalled)
    {
        c.m_enabledCalled = false;
        Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
        // Disabling only the component leaves its routines running; they stop when the object
        // itself becomes inactive.
        if (!active)
        {
            // Routines stop with their object, as hosts do when deactivated.
            c.StopAllRoutines();
        }
    }
}

namespace {
// The snapshots of RefreshActivation, one stack of each kind for every call: a call puts its own
// snapshot above its caller's and takes it off before it returns, so a nested call (a callback
// that activates another tree) never touches a snapshot below its own, and once the stacks have
// grown no call allocates. Entries are read by index: a nested call may move the storage.
thread_local std::vector<Ref<Component>> t_componentSnapshots;
thread_local std::vector<Ref<GameObject>> t_childSnapshots;
} // namespace

void GameObject::RefreshActivation()
{
    bool active = ActiveInHierarchy();
    // A callback may destroy this very object, so its members are touched after the component loop
    // only if this handle still resolves.
    Ref<GameObject> self(this);
    // Callbacks may add or remove components and children: iterate over snapshots of handles.
    auto& comps = t_componentSnapshots;
    // If callers already hold three entries, this call works on index 3 upwards and later shrinks
    // the stack back to 3.
    size_t firstComponent = comps.size();
    for (auto& c : m_components)
    {
        comps.emplace_back(c.get());
    }
    size_t endComponent = comps.size();
    for (size_t i = firstComponent; i < endComponent; ++i)
    {
        if (Component* c = comps[i].Get())
        {
            RefreshComponent(*c, active);
        }
    }
    // Done before the check on self, so the early return also leaves the stack as the caller had
    // it.
    comps.resize(firstComponent);
    if (!self)
    {
        return;
    }
    auto& kids = t_childSnapshots;
    size_t firstChild = kids.size();
    // Taken only after the component callbacks, so children that an Awake or OnEnable has just
    // added are included.
    for (auto& k : m_children)
    {
        kids.emplace_back(k.get());
    }
    size_t endChild = kids.size();
    for (size_t i = firstChild; i < endChild; ++i)
    {
        if (GameObject* k = kids[i].Get())
        {
            k->RefreshActivation();
        }
    }
    kids.resize(firstChild);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    // Moving an object below itself or a descendant would close a cycle that no root owns.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this)))
    {
        return;
    }
    // The world pose has to be read under the old parent; after the move the same local values
    // would give another pose.
    glm::vec3 pos = m_transform.Position();
    glm::quat rot = m_transform.Rotation();
    glm::vec3 scale = m_transform.LossyScale();
    bool wasActive = ActiveInHierarchy();
    Scene& scene = m_world->GetScene();
    scene.NoteLeaving(*this);
    auto owned = Detach();
    // No owner held this object, so it stays where it was and is only reported to the scene again.
    if (!owned)
    {
        scene.NoteActivated(*this);
        return;
    }
    if (parent)
    {
        m_parent = parent;
        parent->m_children.push_back(std::move(owned));
    }
    else
    {
        scene.AddRoot(std::move(owned));
    }
    scene.NoteActivated(*this);
    if (worldPositionStays)
    {
        m_transform.SetPosition(pos);
        m_transform.SetRotation(rot);
        glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 becomes a local scale of 0.5. The lower
        // bound keeps a parent scale of zero from causing a division by zero.
        m_transform.SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    // Moving between two active parents, or two inactive ones, calls no OnEnable or OnDisable.
    if (wasActive != ActiveInHierarchy())
    {
        RefreshActivation();
    }
}

// Takes the object with its whole subtree out of its holder and clears m_parent. The caller must
// store the returned pointer, or the subtree is destroyed with it; it is null when the holder did
// not have the object. Telling the scene about activity is left to the callers.
std::unique_ptr<GameObject> GameObject::Detach()
{
    // A new parent moves the subtree in the world.
    m_world->PoseChanged();
    std::unique_ptr<GameObject> owned;
    if (m_parent)
    {
        auto& list = m_parent->m_children;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it != list.end())
        {
            owned = std::move(*it);
            list.erase(it);
        }
        m_parent = nullptr;
    }
    else
    {
        owned = m_world->GetScene().TakeRoot(this);
    }
    return owned;
}

// Goes down one level per segment, taking the first sibling of that name not awaiting destruction,
// inactive ones included. It never backtracks: with two children "A", "A/B" looks only in the
// first. An empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current)
    {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : current->m_children)
        {
            if (c->m_name == part && !c->m_destroyPending)
            {
                next = c.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

int GameObject::SiblingIndex() const
{
    if (!m_parent)
    {
        return m_world->GetScene().RootIndex(this);
    }
    for (size_t i = 0; i < m_parent->m_children.size(); ++i)
    {
        if (m_parent->m_children[i].get() == this)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index counts among the siblings left after removal: in A, B, C, moving A to 1 gives B, A, C.
// Values out of range are clamped, so 99 puts A last.
void GameObject::SetSiblingIndex(int index)
{
    // Kept because Detach clears m_parent.
    GameObject* parent = m_parent;
    Scene& scene = m_world->GetScene();
    scene.NoteLeaving(*this);
    auto owned = Detach();
    if (!owned)
    {
        scene.NoteActivated(*this);
        return;
    }
    if (parent)
    {
        auto& list = parent->m_children;
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        m_parent = parent;
        list.insert(list.begin() + index, std::move(owned));
    }
    else
    {
        scene.AddRoot(std::move(owned), std::clamp(index, 0, static_cast<int>(scene.RootCount())));
    }
    scene.NoteActivated(*this);
}

// Starts at the parent, so an object is not a child of itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const
{
    for (const GameObject* o = m_parent; o; o = o->m_parent)
    {
        if (o == ancestor)
        {
            return true;
        }
    }
    return false;
}

std::string GameObject::Path() const
{
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->m_gameObject = this;
    // Set before any callback can run, so type tests made from Awake already have the number.
    raw->m_typeNumber = detail::ComponentTypeNumber(typeid(*raw));
    m_components.push_back(std::move(component));
    m_world->GetScene().NoteActivated(*this, raw);
    // On an inactive object Awake waits until RefreshActivation finds it active.
    if (ActiveInHierarchy())
    {
        RefreshComponent(*raw, true);
    }
}

// Returns nullptr for an unregistered name. On an active object Awake and OnEnable have already
// been called by the time the caller gets the pointer, so values it sets afterwards come too late
// for them.
Component* GameObject::AddComponentByName(const std::string& typeName)
{
    auto component = ComponentRegistry::Create(typeName);
    if (!component)
    {
        return nullptr;
    }
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

// Repeated calls queue the object once. Until the scene frees it, it stays in the tree, but Find
// and FindChild skip it.
void GameObject::Destroy(GameObject* object)
{
    if (!object || object->m_destroyPending)
    {
        return;
    }
    object->m_destroyPending = true;
    object->m_world->GetScene().QueueDestroy(object);
}

void GameObject::Destroy(Component* component)
{
    if (!component || component->m_destroyPending)
    {
        return;
    }
    component->m_destroyPending = true;
    component->GetGameObject().m_world->GetScene().QueueDestroy(component);
}

// Children come before their parent's components, as in the destructor. Clearing the flags first
// means a second pass repeats nothing, and a component that was never awoken gets no OnDestroy.
void GameObject::CallDestroyCallbacks()
{
    for (auto& child : m_children)
    {
        child->CallDestroyCallbacks();
    }
    for (auto& c : m_components)
    {
        if (c->m_enabledCalled)
        {
            c->m_enabledCalled = false;
            Guarded(*c, "OnDisable", [&c] { c->OnDisable(); });
        }
        if (c->m_awoken)
        {
            c->m_awoken = false;
            Guarded(*c, "OnDestroy", [&c] { c->OnDestroy(); });
        }
    }
}

void GameObject::DestroyImmediate(GameObject* object)
{
    if (!object)
    {
        return;
    }
    object->m_destroyPending = true;
    // Runs while the object is still in the tree, so callbacks can reach its parents; the mark set
    // above makes a Destroy on it from there do nothing.
    object->CallDestroyCallbacks();
    auto owned = object->Detach();
    owned.reset();
}

// --- Component ---

Component::~Component()
{
    if (Listed())
    {
        m_gameObject->GetWorld().GetScene().Unlist(*this);
    }
}

Transform& Component::GetTransform() const
{
    return m_gameObject->GetTransform();
}
const std::string& Component::Name() const
{
    return m_gameObject->Name();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
    {
        return;
    }
    m_enabled = enabled;
    // Before attachment only the flag is stored; AttachComponent acts on it later.
    if (m_gameObject)
    {
        Scene& scene = m_gameObject->GetWorld().GetScene();
        if (enabled)
        {
            scene.NoteActivated(*m_gameObject, this);
        }
        else
        {
            scene.NoteDisabled(*this);
        }
        m_gameObject->RefreshComponent(*this, m_gameObject->ActiveInHierarchy());
    }
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && !m_destroyPending && m_gameObject && m_gameObject->ActiveInHierarchy();
}

void Component::Deserialize(const nlohmann::json& /*fields*/, const TemplateContext& /*context*/) {}

int Component::Invoke(std::function<void()> action, float delay)
{
    return m_gameObject->GetWorld().GetTimers().Invoke(this, std::move(action), delay);
}

int Component::InvokeRepeating(std::function<void()> action, float delay, float interval)
{
    return m_gameObject->GetWorld().GetTimers().InvokeRepeating(this, std::move(action), delay, interval);
}

void Component::CancelInvoke(int id)
{
    m_gameObject->GetWorld().GetTimers().Cancel(id);
}
void Component::CancelInvoke()
{
    m_gameObject->GetWorld().GetTimers().CancelAll(this);
}
bool Component::IsInvoking(int id) const
{
    return m_gameObject->GetWorld().GetTimers().IsPending(id);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name)
{
    // The object's activity decides: a disabled component on an active object may still start
    // routines. A refused routine is destroyed with the parameter without having run a step, since
    // routines begin suspended, and the handle returned has id 0.
    if (!IsActiveAndEnabled() && !(m_gameObject && m_gameObject->ActiveInHierarchy()))
    {
        Log::Warningf("ENGINE: routine '{}' not started: host '{}' is inactive", name, Name());
        return {};
    }
    return m_gameObject->GetWorld().GetRoutines().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    m_gameObject->GetWorld().GetRoutines().Stop(handle);
}
// Stops routines of that name hosted by this component only; other components may use the same
// name.
void Component::StopRoutine(const std::string& name)
{
    m_gameObject->GetWorld().GetRoutines().Stop(this, name);
}
void Component::StopAllRoutines()
{
    if (m_gameObject)
    {
        m_gameObject->GetWorld().GetRoutines().StopAll(this);
    }
}

} // namespace engine
