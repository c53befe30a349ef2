#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Com::Orvane::Core {

// A part of a template-built object, named by a field holding its path below `self`: paths run
// from the object itself, so every copy of a cell finds its own parts.
inline engine::GameObject* TemplatePart(engine::GameObject& self, const nlohmann::json& fields,
                                        const char* key)
{
    std::string path = fields.value(key, std::string());
    return path.empty() ? nullptr : self.FindChild(path);
}

// Binds `ref` to the part's component of type T; leaves it as it was when the part is missing.
template <typename T>
void BindTemplatePart(engine::Ref<T>& ref, engine::GameObject& self, const nlohmann::json& fields,
                      const char* key)
{
    if (auto* n = TemplatePart(self, fields, key))
    {
        ref = n->GetComponent<T>();
    }
}

} // namespace Com::Orvane::Core
