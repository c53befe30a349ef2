#pragma once
// Resources by the game's own paths ("NewConfigs/TextAsset", "Prefab/View/Shop/ShopView"), resolved
// under the resources directory without extension. Templates are JSON node trees:
//
//   { "name": "Box", "active": true, "layer": "Default",
//     "transform": { "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1] },
//     "components": [ { "type": "BoxCollider", "size": [1,1,1] } ],
//     "children": [ ... ] }
//
// A component's references to nodes inside its template are paths relative to the template root.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class TemplateContext
{
  public:
    explicit TemplateContext(GameObject* root) : m_root(root) {}
    GameObject* Root() const { return m_root; }
    // A node of the template by path from its root ("" or "." is the root itself).
    GameObject* Find(const std::string& path) const;
    // The node a component's string field names ("fillRect": "Slider/Fill"); nullptr when the field
    // is absent, empty or names nothing.
    GameObject* FindField(const nlohmann::json& fields, const char* key) const;

  private:
    GameObject* m_root;
};

class Resources
{
  public:
    Resources();

    void SetRoot(std::string root) { m_root = std::move(root); }
    const std::string& Root() const { return m_root; }

    // Text of a resource (".txt", ".json", ".bytes" or no extension); nullopt and a log line if missing.
    std::optional<std::string> LoadText(const std::string& path, bool quiet = false) const;
    std::optional<std::string> LoadBytes(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // Resource paths (without extension) of the templates directly and deeply under a folder.
    std::vector<std::string> ListTemplates(const std::string& folder) const;

    // A parsed template, cached; nullptr and a log line if it is missing or malformed.
    const nlohmann::json* LoadTemplate(const std::string& path);
    bool IsTemplateCached(const std::string& path) const { return m_templates.count(path) != 0; }
    // A new object tree from a template (under parent, or a root); nullptr when it cannot be loaded.
    GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // Builds a tree from a JSON node directly (used by Instantiate and by tests).
    GameObject* Build(const nlohmann::json& node, GameObject* parent, const std::string& where);
    // A scene template's children become scene roots.
    void InstantiateScene(const std::string& path);

    // Overrides for tests and generated content: a path answered from memory before the disk.
    void AddText(const std::string& path, std::string text) { m_overrides[path] = std::move(text); }

  private:
    std::optional<std::string> ResolveFile(const std::string& path,
                                           const std::vector<std::string>& exts) const;
    GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, const std::string& where,
                          std::vector<std::pair<class Component*, const nlohmann::json*>>& pending,
                          bool isRoot);

    std::string m_root;
    std::map<std::string, std::string> m_overrides;
    std::map<std::string, std::shared_ptr<nlohmann::json>> m_templates;
};

} // namespace engine
