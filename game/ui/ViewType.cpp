#include "game/ui/ViewType.h"

#include <mutex>
#include <set>

namespace Com::Orvane::Core {

namespace {
// Filled by the modules' register functions at start: a type table, not game state.
std::set<std::string>& Names()
{
    static std::set<std::string> names;
    return names;
}
} // namespace

std::string ViewType::ShortName() const
{
    return std::string(ShortNameOf(fullName));
}

std::string_view ViewType::ShortNameOf(std::string_view fullName)
{
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

bool ViewRegistry::Register(const std::string& fullName)
{
    return Names().insert(fullName).second;
}
bool ViewRegistry::Has(const std::string& fullName)
{
    return Names().count(fullName) != 0;
}

} // namespace Com::Orvane::Core
