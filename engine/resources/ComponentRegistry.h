#pragma once
// Component types by registered name, so that templates can create them. Each library registers
// its types from one function called at start (engine::RegisterEngineTypes for the engine's):
//
//     ComponentRegistry::Register<BoxCollider>("BoxCollider");
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry
{
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& name, Factory factory);
    template <typename T> static bool Register(const std::string& name)
    {
        return Register(name, [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace engine
