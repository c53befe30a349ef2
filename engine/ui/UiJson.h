#pragma once
// Reading UI fields from template JSON: vectors and colours as arrays, colours also as "#RRGGBB[AA]".
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace engine::ui {

glm::vec2 JsonVec2(const nlohmann::json& fields, const char* key, glm::vec2 fallback);
glm::vec4 JsonColor(const nlohmann::json& fields, const char* key, glm::vec4 fallback);
// "#RRGGBB", "#RRGGBBAA" or a few names (white, black, red, green, blue, yellow, grey); false when unknown.
bool ParseColor(const std::string& text, glm::vec4& out);

} // namespace engine::ui
