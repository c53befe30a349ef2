#pragma once
// The one place that loads templates: the parsed template is cached by path, and each path keeps a
// pool of idle instances under the inactive holder "[ObjectsPool]", handed out again before
// anything is built anew.
#include "game/ui/LayerEnum.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace Com::Orvane::Core {

// An XML resource and its "ROWDATA" node (valid while the document is held).
struct XmlData
{
    std::shared_ptr<tinyxml2::XMLDocument> document;
    const tinyxml2::XMLElement* rowData = nullptr;
};

class ProjectResourceUtils
{
  public:
    static bool HasTemplate(const std::string& path);
    static const void* GetObjectResource(const std::string& path);
    static engine::GameObject* Pop(const std::string& path);
    static engine::GameObject* Load(const std::string& path) { return Pop(path); }
    static void Push(const std::string& path, engine::GameObject* instance);
    static void PutBack(const std::string& path, engine::GameObject* instance) { Push(path, instance); }
    static engine::GameObject* LoadInstance(const std::string& path, engine::GameObject* parent);
    static engine::GameObject* LoadInstance(const std::string& path, LayerEnum layer);
    static engine::GameObject* LoadHeroInstance(const std::string& name, engine::GameObject* parent);
    // Nothing for an empty path; a logged error and nothing when the text or its XML is bad.
    static std::optional<XmlData> LoadXmlData(const std::string& path);
    static void ResetLocalTransform(engine::GameObject* node);
    static engine::GameObject* ObjectsPool();
    static size_t IdleCount(const std::string& path);
};

} // namespace Com::Orvane::Core
