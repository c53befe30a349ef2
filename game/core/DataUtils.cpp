/*
 * Parses JSON text without throwing and splits strings on a separator.
 */
#include "game/core/DataUtils.h"

namespace Com::Orvane::Core::Utils {

nlohmann::json DataUtils::ToJsonData(const std::string& text)
{
    // The false argument turns a parse error into a discarded tree, which becomes null below.
    auto tree = nlohmann::json::parse(text, nullptr, false);
    return tree.is_discarded() ? nlohmann::json() : tree;
}

std::vector<std::string> StringUtils::Split(std::string_view text, std::string_view separator, bool dropEmpty)
{
    std::vector<std::string> parts;
    if (separator.empty())
    {
        parts.emplace_back(text);
        return parts;
    }
    // Splitting "a,,b" on "," gives a, an empty part and b; dropEmpty leaves a and b. Empty text
    // gives one empty part, or none with dropEmpty.
    size_t start = 0;
    while (true)
    {
        size_t at = text.find(separator, start);
        std::string_view piece =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!dropEmpty || !piece.empty())
        {
            parts.emplace_back(piece);
        }
        if (at == std::string_view::npos)
        {
            return parts;
        }
        start = at + separator.size();
    }
}

} // namespace Com::Orvane::Core::Utils
