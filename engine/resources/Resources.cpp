/*
 * Turns extensionless resource paths into file contents and JSON templates into trees of game
 * objects. Overrides held in memory are looked up before the disk. Building takes two passes:
 * BuildNode creates the nodes and queues each component with its JSON, then Build lets the queued
 * components read their fields and wakes the tree. The queue points into the JSON, so the node
 * given to Build must outlive the call; for Instantiate and InstantiateScene the template cache
 * keeps it alive.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> ReadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// All or nothing: [1,2] gives the whole fallback, not a partly filled vector. A missing key
// arrives here as a null value and gives the fallback too.
glm::vec3 Vec3(const nlohmann::json& j, glm::vec3 fallback)
{
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
    {
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }
    return fallback;
}

} // namespace

GameObject* TemplateContext::Find(const std::string& path) const
{
    if (!m_root)
    {
        return nullptr;
    }
    if (path.empty() || path == ".")
    {
        return m_root;
    }
    return m_root->FindChild(path);
}

GameObject* TemplateContext::FindField(const nlohmann::json& fields, const char* key) const
{
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
    {
        return nullptr;
    }
    return Find(it->get<std::string>());
}

Resources::Resources()
{
    const char* env = std::getenv("LAPMERGE_RESOURCES");
    m_root = env && *env ? env : LAPMERGE_DEFAULT_RESOURCES;
}

// The first extension that leads to a regular file wins, so the caller's list is in order of
// priority; an empty extension tries the path as written. The test for ".." looks at plain text,
// so a name such as "a..b" is refused too.
std::optional<std::string> Resources::ResolveFile(const std::string& path,
                                                  const std::vector<std::string>& exts) const
{
    if (path.find("..") != std::string::npos)
    {
        return std::nullopt; // resource paths stay inside the resources directory
    }
    for (const auto& ext : exts)
    {
        fs::path file = fs::path(m_root) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(file, ec))
        {
            return file.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path, bool quiet) const
{
    if (auto it = m_overrides.find(path); it != m_overrides.end())
    {
        return it->second;
    }
    auto file = ResolveFile(path, {".txt", ".json", ".bytes", ""});
    if (!file)
    {
        if (!quiet)
        {
            Log::Warningf("RESOURCES: text {} not found", path);
        }
        return std::nullopt;
    }
    return ReadFile(*file);
}

std::optional<std::string> Resources::LoadBytes(const std::string& path) const
{
    if (auto it = m_overrides.find(path); it != m_overrides.end())
    {
        return it->second;
    }
    auto file = ResolveFile(path, {".bytes", "", ".txt"});
    return file ? ReadFile(*file) : std::nullopt;
}

// Covers more kinds than the loaders do: with just Icon.png on disk, Exists("Icon") is true
// although LoadText("Icon") returns nullopt.
bool Resources::Exists(const std::string& path) const
{
    return m_overrides.count(path) ||
           ResolveFile(path, {".txt", ".json", ".bytes", ".png", ".wav", ""}).has_value();
}

std::vector<std::string> Resources::ListTemplates(const std::string& folder) const
{
    std::vector<std::string> out;
    fs::path base = fs::path(m_root) / folder;
    std::error_code ec;
    if (!fs::is_directory(base, ec))
    {
        return out;
    }
    for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator(); ++it)
    {
        if (it->is_regular_file() && it->path().extension() == ".json")
        {
            // Relative to the resources root, not to the folder, so that a result can be passed to
            // LoadTemplate: listing "Prefab" turns Prefab/View/Shop.json into "Prefab/View/Shop".
            fs::path rel = fs::relative(it->path(), m_root, ec);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

const nlohmann::json* Resources::LoadTemplate(const std::string& path)
{
    // The cache answers before the overrides are looked at, so AddText for a template has to come
    // before its first load. Failed loads are not cached and are tried again on the next call.
    if (auto it = m_templates.find(path); it != m_templates.end())
    {
        return it->second.get();
    }
    std::optional<std::string> text;
    if (auto it = m_overrides.find(path); it != m_overrides.end())
    {
        text = it->second;
    }
    else if (auto file = ResolveFile(path, {".json"}))
    {
        text = ReadFile(*file);
    }
    if (!text)
    {
        Log::Errorf("RESOURCES: template {} not found", path);
        return nullptr;
    }
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
    {
        Log::Errorf("RESOURCES: template {} is not valid JSON", path);
        return nullptr;
    }
    // The JSON lives on the heap behind the shared pointer, so the returned pointer stays good
    // when the map grows, for example when a component loads another template during Build.
    auto shared = std::make_shared<nlohmann::json>(std::move(parsed));
    m_templates[path] = shared;
    return shared.get();
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent)
{
    const nlohmann::json* node = LoadTemplate(path);
    if (!node)
    {
        return nullptr;
    }
    return Build(*node, parent, path);
}

GameObject* Resources::Build(const nlohmann::json& node, GameObject* parent, const std::string& where)
{
    std::vector<std::pair<Component*, const nlohmann::json*>> pending;
    GameObject* root = BuildNode(node, parent, where, pending, true);
    if (!root)
    {
        return nullptr;
    }
    // Fields are read once the whole tree exists, so that references by path resolve; the tree then
    // wakes up as one (Awake and OnEnable see every sibling in place).
    TemplateContext context(root);
    // A node's components come in template order and before those of its children, so a component
    // cannot count on the fields of later ones being read.
    for (auto& [component, fields] : pending)
    {
        try
        {
            component->Deserialize(*fields, context);
        }
        catch (const std::exception& e)
        {
            // A component that throws keeps whatever it had read so far, and the remaining ones
            // are still deserialized.
            Log::Errorf("RESOURCES: template {}: bad fields for {} on '{}': {}", where, component->TypeName(),
                        component->Name(), e.what());
        }
    }
    root->SetBuilding(false);
    // Has to follow SetBuilding(false). A root that its template marks inactive, or that sits
    // under an inactive parent, is not toggled.
    if (root->ActiveInHierarchy())
    {
        root->SetActive(false);
        root->SetActive(true);
    }
    return root;
}

GameObject* Resources::BuildNode(const nlohmann::json& node, GameObject* parent, const std::string& where,
                                 std::vector<std::pair<Component*, const nlohmann::json*>>& pending,
                                 bool isRoot)
{
    if (!node.is_object())
    {
        Log::Errorf("RESOURCES: template {}: a node is not an object", where);
        return nullptr;
    }
    std::string name = node.value("name", std::string("GameObject"));
    GameObject* o = GameObject::Create(name, parent);
    if (isRoot)
    {
        // Marked before a component or child is added. The root alone carries the mark, and Build
        // clears it once the fields are read.
        o->SetBuilding(true);
    }
    if (!node.value("active", true))
    {
        o->SetActive(false);
    }
    if (auto it = node.find("layer"); it != node.end())
    {
        if (it->is_number_integer())
        {
            o->SetLayer(it->get<int>());
        }
        else if (it->is_string())
        {
            // An unknown layer name falls back to layer 0; a numeric layer is passed on as it is.
            int layer = Layers::NameToLayer(it->get<std::string>());
            o->SetLayer(layer < 0 ? 0 : layer);
        }
    }
    if (auto it = node.find("tag"); it != node.end() && it->is_string())
    {
        o->SetTag(it->get<std::string>());
    }
    if (auto it = node.find("transform"); it != node.end() && it->is_object())
    {
        auto& t = o->GetTransform();
        t.SetLocalPosition(Vec3(it->value("position", nlohmann::json()), glm::vec3(0.0f)));
        t.SetLocalEulerAngles(Vec3(it->value("rotation", nlohmann::json()), glm::vec3(0.0f)));
        t.SetLocalScale(Vec3(it->value("scale", nlohmann::json()), glm::vec3(1.0f)));
    }
    if (auto it = node.find("components"); it != node.end() && it->is_array())
    {
        for (const auto& c : *it)
        {
            std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            Component* component = type.empty() ? nullptr : o->AddComponentByName(type);
            if (!component)
            {
                Log::Errorf("RESOURCES: template {}: unknown component type '{}' on '{}'", where, type, name);
                continue;
            }
            pending.emplace_back(component, &c);
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
    {
        for (const auto& child : *it)
        {
            // The result is not needed: a malformed child is logged and left out, and its siblings
            // are still built.
            BuildNode(child, o, where, pending, false);
        }
    }
    return o;
}

// Of the scene's own node just the children are used. Each child is a Build of its own, so paths
// in its fields start at that child and not at the scene node, and its fields are read before the
// next child is created.
void Resources::InstantiateScene(const std::string& path)
{
    const nlohmann::json* node = LoadTemplate(path);
    if (!node)
    {
        return;
    }
    if (auto it = node->find("children"); it != node->end() && it->is_array())
    {
        for (const auto& child : *it)
        {
            Build(child, nullptr, path);
        }
    }
}

} // namespace engine
