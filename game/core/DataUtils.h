#pragma once
// JSON conversions over nlohmann-json. Objects map through their to_json/from_json (public fields by
// name, e.g. NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT). A JSON integer fills a 64-bit field,
// a float field is written as a double, a double fills a float field (narrowed): the library's own
// number rules give exactly these three conversions.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Orvane::Core::Utils {

class DataUtils
{
  public:
    template <typename T> static std::string ToJson(const T& obj) { return nlohmann::json(obj).dump(); }
    // A JSON tree from text; a null tree for text that is not JSON.
    static nlohmann::json ToJsonData(const std::string& text);

    // The object mapped from JSON; nullopt when the text or its shape does not fit.
    template <typename T> static std::optional<T> ToObject(const std::string& text)
    {
        return ToObject<T>(ToJsonData(text));
    }
    template <typename T> static std::optional<T> ToObject(const char* text)
    {
        return ToObject<T>(std::string(text));
    }
    template <typename T> static std::optional<T> ToObject(const nlohmann::json& tree)
    {
        if (tree.is_null() || tree.is_discarded())
        {
            return std::nullopt;
        }
        try
        {
            return tree.get<T>();
        }
        catch (const nlohmann::json::exception&)
        {
            return std::nullopt;
        }
    }
    // Each element of a JSON array mapped to T, in order; nullopt for a null tree.
    template <typename T> static std::optional<std::vector<T>> ToList(const nlohmann::json& tree)
    {
        if (tree.is_null() || !tree.is_array())
        {
            return std::nullopt;
        }
        std::vector<T> out;
        for (const auto& e : tree)
        {
            auto v = ToObject<T>(e);
            if (!v)
            {
                return std::nullopt;
            }
            out.push_back(std::move(*v));
        }
        return out;
    }
};

class StringUtils
{
  public:
    static bool IsEmpty(const std::string* value) { return value == nullptr || value->empty(); }
    static bool IsEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }
    static bool IsEmpty(const std::string& value) { return value.empty(); }
    static bool IsEmpty(const char* value) { return value == nullptr || *value == '\0'; }
    // The parts of text between separators, in order; empty parts are kept unless dropEmpty.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                          bool dropEmpty = false);
};

} // namespace Com::Orvane::Core::Utils
