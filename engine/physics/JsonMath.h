/*
 * Reads vectors from JSON fields without throwing on a missing key or a wrong shape. Both readers
 * check each element before using it, so a result is never half array and half fallback.
 */
#pragma once
// Vectors and colours in template fields: [x, y, z] arrays; anything else keeps the fallback.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

inline glm::vec3 ReadVec3(const nlohmann::json& fields, const std::string& key, glm::vec3 fallback)
{
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array() || it->size() != 3)
    {
        return fallback;
    }
    for (const auto& v : *it)
    {
        if (!v.is_number())
        {
            return fallback;
        }
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

inline glm::vec4 ReadVec4(const nlohmann::json& fields, const std::string& key, glm::vec4 fallback)
{
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array() || (it->size() != 4 && it->size() != 3))
    {
        return fallback;
    }
    // Starting from ones gives a three-element array a fourth component of 1: [0.2, 0.4, 0.6]
    // reads as (0.2, 0.4, 0.6, 1).
    glm::vec4 out(1.0f);
    for (size_t i = 0; i < it->size(); ++i)
    {
        if (!(*it)[i].is_number())
        {
            return fallback;
        }
        out[static_cast<int>(i)] = (*it)[i].get<float>();
    }
    return out;
}

} // namespace engine
