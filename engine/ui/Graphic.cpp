/*
 * Loads and copies the color settings of a drawable component and combines color, tint and group
 * alpha into its final color.
 */
#include "engine/ui/Graphic.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiJson.h"

namespace engine::ui {

void Graphic::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    color = JsonColor(fields, "color", color);
    raycastTarget = fields.value("raycastTarget", raycastTarget);
}

void Graphic::CopyTo(Component& copy, const CloneMap& /*map*/) const
{
    auto& d = static_cast<Graphic&>(copy);
    d.color = color;
    d.tint = tint;
    d.raycastTarget = raycastTarget;
}

glm::vec4 Graphic::DrawColor() const
{
    glm::vec4 c = color * tint;
    // Groups fade alpha alone: 0.8 under two groups of 0.5 becomes 0.2.
    c.a *= CanvasGroup::EffectiveAlpha(&GetGameObject());
    return c;
}

} // namespace engine::ui
