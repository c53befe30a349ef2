/*
 * Fills a model's look from template fields and tints a whole subtree at run time. Fields that are
 * missing or of the wrong type leave the defaults standing.
 */
#include "game/board/ModelLook.h"

#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace {
template <typename V> void ReadVec(const nlohmann::json& f, const char* key, V& out)
{
    auto it = f.find(key);
    if (it == f.end() || !it->is_array())
    {
        return;
    }
    // Stops at the shorter of the two lengths: a three-number colour sets red, green and blue and
    // keeps alpha at 1.
    for (int i = 0; i < V::length() && i < static_cast<int>(it->size()); ++i)
    {
        if ((*it)[i].is_number())
        {
            out[i] = (*it)[i].template get<float>();
        }
    }
}
} // namespace

void ModelLook::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    if (auto it = fields.find("shape"); it != fields.end() && it->is_string())
    {
        shape = it->get<std::string>();
    }
    ReadVec(fields, "color", color);
    ReadVec(fields, "size", size);
}

void ModelLook::SetColor(engine::GameObject* root, const glm::vec4& tint)
{
    if (!root)
    {
        return;
    }
    for (auto* look : root->GetComponentsInChildren<ModelLook>(true))
    {
        // Only tint is written, so the colour read from the template is kept.
        look->tint = tint;
    }
}
