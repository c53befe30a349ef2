#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/Guarded.h"

#include <algorithm>
#include <exception>

namespace engine {
using detail::Guarded;

Scene::~Scene()
{
    Clear();
}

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

size_t Scene::ObjectCount() const
{
    size_t n = 0;
    ForEachObject([&n](GameObject&) { ++n; });
    return n;
}

size_t Scene::ActiveComponentCount()
{
    RefreshLists();
    return static_cast<size_t>(
        std::count_if(m_active.begin(), m_active.end(), [](const Component* c) { return c != nullptr; }));
}

void Scene::RefreshLists()
{
    if (!m_listsStale || m_phaseDepth > 0)
    {
        return;
    }
    for (Component* c : m_active)
    {
        if (c)
        {
            c->m_activeSlot = -1;
            c->m_updateSlot = -1;
        }
    }
    m_active.clear();
    m_updating.clear();
    auto visit = [&](auto& self, GameObject* o) -> void {
        if (!o->ActiveSelf() || o->m_building)
        {
            return;
        }
        for (const auto& c : o->Components())
        {
            if (c->Enabled() && !c->m_destroyPending)
            {
                c->m_activeSlot = static_cast<int>(m_active.size());
                m_active.push_back(c.get());
                if (c->WantsUpdate())
                {
                    c->m_updateSlot = static_cast<int>(m_updating.size());
                    m_updating.push_back(c.get());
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
}

void Scene::Unlist(Component& c)
{
    if (c.m_activeSlot >= 0 && static_cast<size_t>(c.m_activeSlot) < m_active.size() &&
        m_active[static_cast<size_t>(c.m_activeSlot)] == &c)
    {
        m_active[static_cast<size_t>(c.m_activeSlot)] = nullptr;
    }
    if (c.m_updateSlot >= 0 && static_cast<size_t>(c.m_updateSlot) < m_updating.size() &&
        m_updating[static_cast<size_t>(c.m_updateSlot)] == &c)
    {
        m_updating[static_cast<size_t>(c.m_updateSlot)] = nullptr;
    }
    c.m_activeSlot = -1;
    c.m_updateSlot = -1;
    m_listsStale = true;
}

template <typename Fn> void Scene::ForEachActive(bool updatingOnly, Fn&& fn)
{
    RefreshLists();
    const std::vector<Component*>& list = updatingOnly ? m_updating : m_active;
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
    ForEachActive(false, [](Component* c) {
        if (!c->m_started)
        {
            c->m_started = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
    });
    m_startsDoneAt = epoch;
}

void Scene::RunFixedUpdate()
{
    ForEachActive(true, [](Component* c) {
        if (c->m_started)
        {
            Guarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
    });
}

void Scene::RunUpdate()
{
    // With no Start pending, components that do not update need no visit.
    uint64_t epoch = m_startEpoch;
    bool startsPending = m_startsDoneAt != epoch;
    ForEachActive(!startsPending, [this](Component* c) {
        if (!c->m_started)
        {
            c->m_started = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
        if (c->WantsUpdate() && (!m_listsStale || c->IsActiveAndEnabled()))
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
    ForEachActive(true, [](Component* c) {
        if (c->m_started)
        {
            Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    });
}

std::vector<Ref<Component>> Scene::ActiveSnapshot()
{
    std::vector<Ref<Component>> out;
    ForEachActive(false, [&out](Component* c) { out.emplace_back(c); });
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
        auto components = std::move(m_pendingComponents);
        m_pendingComponents.clear();
        for (auto& ref : components)
        {
            Component* c = ref.Get();
            if (!c)
            {
                continue;
            }
            GameObject& owner = c->GetGameObject();
            if (c->m_enabledCalled)
            {
                c->m_enabledCalled = false;
                Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
            }
            if (c->m_awoken)
            {
                Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
            auto& list = owner.m_components;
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
            o->CallDestroyCallbacks();
            auto owned = o->Detach();
            owned.reset();
        }
    }
}

void Scene::UnloadForSceneChange()
{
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
    while (!m_roots.empty())
    {
        GameObject::DestroyImmediate(m_roots.back().get());
    }
    m_pendingObjects.clear();
    m_pendingComponents.clear();
}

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
