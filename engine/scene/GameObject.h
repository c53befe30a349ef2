#pragma once
// A node of the scene: name, parent, ordered children, transform, activation, layer, components.
// The scene owns root objects; an object owns its children and components. Destroy is deferred to
// the end of the frame; Refs read null after that.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class World;
class Scene;

class GameObject : public Object
{
  public:
    // Creates an object in the current world: under parent, or as a scene root.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The active object at a path "a/b/c" (first part: any object of that name), or nullptr.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    World& GetWorld() const { return *m_world; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Still being built from a template (inert until finished).
    bool IsBuilding() const { return m_building; }
    void SetActive(bool active);

    GameObject* Parent() const { return m_parent; }
    // Moves this object under parent (nullptr: a scene root), keeping its world pose when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t ChildCount() const { return m_children.size(); }
    GameObject* Child(size_t index) const
    {
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    // A descendant at a relative path "a/b" (inactive ones included), or nullptr.
    GameObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const GameObject* ancestor) const;
    // The path from the root, "Root/a/b".
    std::string Path() const;

    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    Component* AddComponentByName(const std::string& typeName);

    template <typename T> T* GetComponent() const
    {
        for (const auto& c : m_components)
        {
            if (auto* t = As<T>(c.get()); t && !c->m_destroyPending)
            {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        return includeInactive || ActiveInHierarchy() ? FindBelow<T>(includeInactive) : nullptr;
    }
    template <typename T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->m_parent)
        {
            if (auto* t = o->GetComponent<T>())
            {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // `c` as a T, or null: a type test answered once per dynamic type (see ComponentTypes.h), then
    // read from a table. For walks over components that ask several types of each.
    template <typename T> static T* As(Component* c)
    {
        int number = c->m_typeNumber;
        if (number < 0)
        {
            return dynamic_cast<T*>(c);
        }
        std::atomic<std::int8_t>& answer = detail::s_isA<T>[number];
        std::int8_t known = answer.load(std::memory_order_relaxed);
        if (known == 0)
        {
            known = dynamic_cast<T*>(c) ? 1 : 2;
            answer.store(known, std::memory_order_relaxed);
        }
        if (known != 1)
        {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, T>)
        {
            return static_cast<T*>(c);
        }
        else
        {
            // An interface beside Component: the cast across still needs the class tree.
            return dynamic_cast<T*>(c);
        }
    }

    // Deferred: the object and its subtree go at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // At once (for tools and tear-down; the game uses Destroy).
    static void DestroyImmediate(GameObject* object);
    bool IsDestroyPending() const { return m_destroyPending; }

    // Kept when a new scene is loaded (root objects only, as the engine keeps whole trees).
    void SetDontDestroyOnLoad(bool keep = true) { m_dontDestroyOnLoad = keep; }
    bool DontDestroyOnLoad() const { return m_dontDestroyOnLoad; }

    // While building from a template, the tree stays inert; Activate wakes it up.
    void SetBuilding(bool building);

  private:
    friend class Scene;
    friend class Component;
    GameObject(World& world, std::string name);

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (includeInactive || ActiveInHierarchy())
        {
            CollectBelow<T>(out, includeInactive);
        }
    }
    // Under a parent active in the hierarchy: whether this object is too (ActiveInHierarchy without
    // walking the parents again).
    bool ActiveBelowActive() const { return m_activeSelf && !m_building; }
    // Searches from an object that is taken (active in the hierarchy, or inactive ones asked for).
    template <typename T> T* FindBelow(bool includeInactive) const
    {
        if (auto* t = GetComponent<T>())
        {
            return t;
        }
        for (const auto& child : m_children)
        {
            if (includeInactive || child->ActiveBelowActive())
            {
                if (auto* t = child->FindBelow<T>(includeInactive))
                {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <typename T> void CollectBelow(std::vector<T*>& out, bool includeInactive) const
    {
        for (const auto& c : m_components)
        {
            if (auto* t = As<T>(c.get()); t && !c->m_destroyPending)
            {
                out.push_back(t);
            }
        }
        for (const auto& child : m_children)
        {
            if (includeInactive || child->ActiveBelowActive())
            {
                child->CollectBelow<T>(out, includeInactive);
            }
        }
    }

    void AttachComponent(std::unique_ptr<Component> component);
    // Brings the components of this subtree in line with its activation (Awake/OnEnable/OnDisable).
    void RefreshActivation();
    void RefreshComponent(Component& c, bool active);
    void CallDestroyCallbacks();
    std::unique_ptr<GameObject> Detach();

    World* m_world;
    std::string m_name;
    std::string m_tag = "Untagged";
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_transform;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    bool m_dontDestroyOnLoad = false;
    bool m_building = false;
};

} // namespace engine
