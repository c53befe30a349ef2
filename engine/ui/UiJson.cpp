/*
 * Reads vectors and colours from JSON fields, returning the caller's fallback when a key is absent
 * or its value has the wrong shape. JsonColor hands strings to ParseColor and reads arrays itself.
 */
#include "engine/ui/UiJson.h"
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>

namespace engine::ui {

glm::vec2 JsonVec2(const nlohmann::json& fields, const char* key, glm::vec2 fallback)
{
    auto it = fields.find(key);
    if (it != fields.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
        (*it)[1].is_number())
    {
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    return fallback;
}

glm::vec4 JsonColor(const nlohmann::json& fields, const char* key, glm::vec4 fallback)
{
    auto it = fields.find(key);
    if (it == fields.end())
    {
        return fallback;
    }
    if (it->is_string())
    {
        glm::vec4 c;
        return ParseColor(it->get<std::string>(), c) ? c : fallback;
    }
    if (it->is_array() && (it->size() == 3 || it->size() == 4))
    {
        // Starts opaque white, so a three-number array keeps alpha 1.
        glm::vec4 c(1.0f);
        for (size_t i = 0; i < it->size(); ++i)
        {
            if (!(*it)[i].is_number())
            {
                return fallback;
            }
            c[static_cast<int>(i)] = (*it)[i].get<float>();
        }
        return c;
    }
    return fallback;
}

bool ParseColor(const std::string& text, glm::vec4& out)
{
    // Names match exactly, in lower case.
    static const std::map<std::string, glm::vec4> named = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    if (auto it = named.find(text); it != named.end())
    {
        out = it->second;
        return true;
    }
    // A hash plus three or four pairs of digits; checking the length first also keeps text[i + 1]
    // in range below.
    if (text.size() != 7 && text.size() != 9)
    {
        return false;
    }
    if (text[0] != '#')
    {
        return false;
    }
    glm::vec4 c(1.0f);
    for (size_t i = 1; i < text.size(); i += 2)
    {
        char buf[3] = {text[i], text[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(buf, &end, 16);
        // Parsing must consume both characters: "1G" stops after one and is refused.
        if (end != buf + 2)
        {
            return false;
        }
        // Positions 1, 3, 5, 7 map to channels 0 to 3. In "#FF8000", i = 3 reads "80", so channel
        // 1 becomes 128 / 255, about 0.5.
        c[static_cast<int>((i - 1) / 2)] = static_cast<float>(v) / 255.0f;
    }
    // Written only on success, so a failed parse leaves out untouched.
    out = c;
    return true;
}

} // namespace engine::ui
