#pragma once
// A component's references to other nodes of its template, read from its string fields:
//
//     loadingSlider = engine::FieldComponent<engine::ui::Slider>(context, fields, "loadingSlider");
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The component of type T on the node a field names; nullptr when the field or the component is missing.
template <typename T>
T* FieldComponent(const TemplateContext& context, const nlohmann::json& fields, const char* key)
{
    GameObject* node = context.FindField(fields, key);
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace engine
