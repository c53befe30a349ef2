#pragma once
// A view class as the framework addresses it: its dotted full name (the cache key, the template
// path and the usage id come from it). Views register by name, so any registered view can be
// opened from its full name:
//
//     RegisterView<ShopView>();   // in the module's register function
#include "engine/resources/ComponentRegistry.h"

#include <string>
#include <string_view>

namespace Com::Orvane::Core {

struct ViewType
{
    std::string fullName;

    template <typename T> static ViewType Of() { return ViewType{T::FullName}; }
    std::string ShortName() const;
    // The last dotted part of a full name, without a copy.
    static std::string_view ShortNameOf(std::string_view fullName);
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

namespace Com::Orvane::Core {

// Registers the view as a template component under its full name.
template <typename T> void RegisterView()
{
    ::engine::ComponentRegistry::Register<T>(T::FullName);
    ViewRegistry::Register(T::FullName);
}

} // namespace Com::Orvane::Core
