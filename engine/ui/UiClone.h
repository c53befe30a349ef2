#pragma once
// Copies a node tree: names, activation, layers, transforms and every component that can copy
// itself (the UI components can). References between nodes of the copied tree are mapped to the
// copies; references outside it stay as they are.
#include "engine/scene/GameObject.h"

#include <map>
#include <memory>

namespace engine::ui {

class CloneMap
{
  public:
    std::map<const GameObject*, GameObject*> nodes;
    // The copy of a node of the tree, or the node itself when it lies outside.
    GameObject* Map(GameObject* node) const;
    template <typename T> T* MapComponent(T* c) const
    {
        if (!c)
        {
            return nullptr;
        }
        GameObject* n = Map(&c->GetGameObject());
        return n ? n->template GetComponent<T>() : nullptr;
    }
};

// A component that copies its fields onto its counterpart (made by registered type name) on a
// clone of its node. Components without it are made with their defaults.
class ICloneable
{
  public:
    virtual ~ICloneable() = default;
    virtual void CopyTo(Component& copy, const CloneMap& map) const = 0;
};

// Clones a tree under parent (a root when null); the copy wakes up as a whole, like an instance.
GameObject* CloneTree(GameObject* source, GameObject* parent);

} // namespace engine::ui
