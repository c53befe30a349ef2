#include "engine/resources/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
// A registry of types, filled by the register functions at start; it holds no game state.
std::map<std::string, ComponentRegistry::Factory>& Map()
{
    static std::map<std::string, ComponentRegistry::Factory> map;
    return map;
}
} // namespace

bool ComponentRegistry::Register(const std::string& name, Factory factory)
{
    Map()[name] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name)
{
    auto it = Map().find(name);
    return it == Map().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& name)
{
    return Map().count(name) != 0;
}

std::vector<std::string> ComponentRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, f] : Map())
    {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
