/*
 * Hands out instances built from templates and takes them back for reuse, and separately reads XML
 * resources. The shared state is Pools, fetched from the current world: one idle list per path
 * plus the holder node. Pop checks the template and takes an idle instance or builds one; the
 * LoadInstance overloads and LoadHeroInstance then give it a parent and reset its local transform.
 * Push must get the same path the instance was popped with, because the path alone selects the
 * list.
 */
#include "game/ui/ProjectResourceUtils.h"

#include <cstring>
#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/core/OVDebug.h"
#include "game/ui/LayerManager.h"

#include <algorithm>
#include <map>

namespace Com::Orvane::Core {

namespace {

// The flag is kept apart from the holder reference: if the holder is destroyed later, it stays
// true, so no second holder is made and Pop reports the loss instead.
struct Pools
{
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> pool;
    engine::Ref<engine::GameObject> objectsPool;
    bool made = false;
};

Pools& State()
{
    Pools& p = engine::World::Current().Get<Pools>();
    if (!p.made)
    {
        p.made = true;
        engine::GameObject* holder = engine::GameObject::Create("[ObjectsPool]");
        holder->SetDontDestroyOnLoad();
        holder->SetActive(false);
        ProjectResourceUtils::ResetLocalTransform(holder);
        p.objectsPool = holder;
    }
    return p;
}

// Drops references to destroyed objects on every access, so callers see live instances only. An
// unseen path gets an empty list. The returned reference stays valid while other paths are added,
// since std::map does not move its values.
std::vector<engine::Ref<engine::GameObject>>& List(const std::string& path)
{
    auto& list = State().pool[path];
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
    return list;
}

} // namespace

engine::GameObject* ProjectResourceUtils::ObjectsPool()
{
    return State().objectsPool.Get();
}

const void* ProjectResourceUtils::GetObjectResource(const std::string& path)
{
    auto& resources = engine::World::Current().GetResources();
    const nlohmann::json* t =
        resources.IsTemplateCached(path) || resources.Exists(path) ? resources.LoadTemplate(path) : nullptr;
    if (!t)
    {
        OVDebug::Error("加载资源失败: " + path);
    }
    return t;
}

// A miss is logged as an error by GetObjectResource, so this is not a silent probe.
bool ProjectResourceUtils::HasTemplate(const std::string& path)
{
    return GetObjectResource(path) != nullptr;
}

size_t ProjectResourceUtils::IdleCount(const std::string& path)
{
    return List(path).size();
}

engine::GameObject* ProjectResourceUtils::Pop(const std::string& path)
{
    // The template is checked even when idle instances exist. An empty path skips
    // GetObjectResource, which is why it logs its own error below.
    if (path.empty() || !GetObjectResource(path))
    {
        if (path.empty())
        {
            OVDebug::Error("加载资源失败: " + path);
        }
        return nullptr;
    }
    auto& list = List(path);
    if (list.empty())
    {
        engine::GameObject* holder = State().objectsPool.Get();
        if (!holder)
        {
            engine::Log::Error("对象池居然不见了。草。");
            return nullptr;
        }
        engine::GameObject* made = engine::World::Current().GetResources().Instantiate(path, holder);
        if (!made)
        {
            return nullptr;
        }
        // Push appends to the same vector that `list` refers to, so the new instance is its last
        // entry: the size goes from 0 to 1 here and back to 0 at pop_back.
        Push(path, made);
    }
    // The instance pushed last goes out first. It is still parented to the inactive holder until
    // the caller moves it.
    engine::GameObject* out = list.back().Get();
    list.pop_back();
    return out;
}

void ProjectResourceUtils::Push(const std::string& path, engine::GameObject* instance)
{
    if (!instance)
    {
        return;
    }
    auto& list = List(path);
    // An instance listed twice would be handed to two callers, so a repeated Push adds nothing.
    if (std::none_of(list.begin(), list.end(), [instance](const auto& r) { return r.Get() == instance; }))
    {
        list.emplace_back(instance);
    }
    if (engine::GameObject* holder = State().objectsPool.Get())
    {
        instance->SetParent(holder);
    }
}

engine::GameObject* ProjectResourceUtils::LoadInstance(const std::string& path, engine::GameObject* parent)
{
    engine::GameObject* o = Pop(path);
    if (!o)
    {
        return nullptr;
    }
    if (!parent)
    {
        parent = engine::GameObject::Find("MainWindow/MainWindow");
    }
    o->SetParent(parent);
    ResetLocalTransform(o);
    return o;
}

engine::GameObject* ProjectResourceUtils::LoadInstance(const std::string& path, LayerEnum layer)
{
    // The layer is looked up before Pop, so a missing layer does not take an instance out of its
    // list.
    engine::GameObject* node = LayerManager::Instance().GetLayerNode(layer);
    if (!node)
    {
        OVDebug::Error("场景中找不到层级: " + LayerName(layer));
        return nullptr;
    }
    engine::GameObject* o = Pop(path);
    if (!o)
    {
        return nullptr;
    }
    o->SetParent(node);
    ResetLocalTransform(o);
    return o;
}

engine::GameObject* ProjectResourceUtils::LoadHeroInstance(const std::string& name,
                                                           engine::GameObject* parent)
{
    engine::GameObject* o = Pop("Prefab/Zorv_Modle/Hero/" + name);
    // Without a parent the instance is returned as popped, still under the holder and with its
    // transform untouched.
    if (o && parent)
    {
        o->SetParent(parent);
        ResetLocalTransform(o);
    }
    return o;
}

namespace {
// Depth-first in document order: an element's descendants are searched before its next sibling. In
// <R><A><ROWDATA/></A><ROWDATA/></R> the one inside A is found.
const tinyxml2::XMLElement* FindElement(const tinyxml2::XMLElement* e, const char* name)
{
    for (; e; e = e->NextSiblingElement())
    {
        if (std::strcmp(e->Name(), name) == 0)
        {
            return e;
        }
        if (const auto* inner = FindElement(e->FirstChildElement(), name))
        {
            return inner;
        }
    }
    return nullptr;
}
} // namespace

std::optional<XmlData> ProjectResourceUtils::LoadXmlData(const std::string& path)
{
    if (path.empty())
    {
        return std::nullopt;
    }
    auto text = engine::World::Current().GetResources().LoadText(path, true);
    if (!text)
    {
        OVDebug::Error("XML资源文件加载失败：" + path);
        return std::nullopt;
    }
    XmlData data;
    data.document = std::make_shared<tinyxml2::XMLDocument>();
    if (data.document->Parse(text->c_str(), text->size()) != tinyxml2::XML_SUCCESS)
    {
        OVDebug::Error("XML资源文件加载失败：" + path);
        return std::nullopt;
    }
    // A document without this element still counts as loaded, so callers must check rowData for
    // null.
    data.rowData = FindElement(data.document->FirstChildElement(), "ROWDATA");
    return data;
}

void ProjectResourceUtils::ResetLocalTransform(engine::GameObject* node)
{
    auto& t = node->GetTransform();
    t.SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

} // namespace Com::Orvane::Core
