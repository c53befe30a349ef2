/*
 * Clones a node tree in two passes. CopyNode first recreates nodes and components, filling the
 * node map and a list of component pairs; CopyTo then fills in the fields. Copying fields only
 * after the map is complete lets a reference to a node later in the tree resolve to its copy.
 */
#include "engine/ui/UiClone.h"
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine::ui {

GameObject* CloneMap::Map(GameObject* node) const
{
    auto it = nodes.find(node);
    // An unmapped node counts as outside the tree and is returned unchanged, null included.
    return it == nodes.end() ? node : it->second;
}

namespace {

GameObject* CopyNode(GameObject* src, GameObject* parent, CloneMap& map,
                     std::vector<std::pair<const Component*, Component*>>& pending)
{
    GameObject* o = GameObject::Create(src->Name(), parent);
    map.nodes[src] = o;
    o->SetActive(src->ActiveSelf());
    o->SetLayer(src->Layer());
    o->SetTag(src->Tag());
    o->GetTransform().SetLocalPosition(src->GetTransform().LocalPosition());
    o->GetTransform().SetLocalRotation(src->GetTransform().LocalRotation());
    o->GetTransform().SetLocalScale(src->GetTransform().LocalScale());
    for (const auto& c : src->Components())
    {
        Component* copy = o->AddComponentByName(c->TypeName());
        if (!copy)
        {
            Log::Warningf("UI: clone of '{}' leaves out a {} (not a registered type)", src->Name(),
                          c->TypeName());
            continue;
        }
        copy->SetEnabled(c->Enabled());
        // Fields wait for the second pass, since the map still lacks the nodes not yet visited.
        pending.emplace_back(c.get(), copy);
    }
    for (size_t i = 0; i < src->ChildCount(); ++i)
    {
        CopyNode(src->Child(i), o, map, pending);
    }
    return o;
}

} // namespace

GameObject* CloneTree(GameObject* source, GameObject* parent)
{
    if (!source)
    {
        return nullptr;
    }
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pending;
    // The copy stays inert until every node and field is in place, as a template instance does.
    GameObject* holder = GameObject::Create("[clone]", nullptr);
    holder->SetBuilding(true);
    GameObject* root = CopyNode(source, holder, map, pending);
    for (auto& [from, to] : pending)
    {
        if (auto* c = dynamic_cast<const ICloneable*>(from))
        {
            c->CopyTo(*to, map);
        }
    }
    // The root must leave the holder before the holder is destroyed, or the copy would go with it.
    // A null parent makes it a root.
    root->SetParent(parent);
    GameObject::DestroyImmediate(holder);
    return root;
}

} // namespace engine::ui
