#pragma once
// Component types by registered name, so that templates can create them:
//
//     LAPMERGE_REGISTER_COMPONENT(BoxCollider)   // next to the class, in its .cpp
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
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace engine

#define LAPMERGE_REGISTER_COMPONENT_AS(Type, NameText)                                                       \
    namespace {                                                                                              \
    [[maybe_unused]] const bool kRegistered_##Type =                                                         \
        ::engine::ComponentRegistry::Register(NameText, [] { return std::make_unique<Type>(); });            \
    }
#define LAPMERGE_REGISTER_COMPONENT(Type) LAPMERGE_REGISTER_COMPONENT_AS(Type, #Type)
