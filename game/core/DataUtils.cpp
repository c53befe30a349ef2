#include "game/core/DataUtils.h"

namespace Com::Orvane::Core::Utils {

nlohmann::json DataUtils::ToJsonData(const std::string& text)
{
    auto tree = nlohmann::json::parse(text, nullptr, false);
    return tree.is_discarded() ? nlohmann::json() : tree;
}

} // namespace Com::Orvane::Core::Utils
