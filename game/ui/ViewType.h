#pragma once
// A view class as the framework addresses it: its dotted full name (the cache key, the template
// path and the usage id come from it). Views register by name, so any registered view can be
// opened from its full name:
//
//     LAPMERGE_REGISTER_VIEW(ShopView)   // in ShopView.cpp, inside the view's namespace
#include "engine/resources/ComponentRegistry.h"

#include <string>

namespace Com::Orvane::Core {

struct ViewType
{
    std::string fullName;

    template <typename T> static ViewType Of() { return ViewType{T::FullName}; }
    std::string ShortName() const;
    bool IsEmpty() const { return fullName.empty(); }
    bool operator==(const ViewType&) const = default;
};

class ViewRegistry
{
  public:
    static bool Register(const std::string& fullName);
    static bool Has(const std::string& fullName);
};

} // namespace Com::Orvane::Core

// Registers the view as a template component under its full name.
#define LAPMERGE_REGISTER_VIEW(Type)                                                                         \
    namespace {                                                                                              \
    [[maybe_unused]] const bool kViewRegistered_##Type =                                                     \
        ::engine::ComponentRegistry::Register(Type::FullName, [] { return std::make_unique<Type>(); }) &&    \
        ::Com::Orvane::Core::ViewRegistry::Register(Type::FullName);                                         \
    }
