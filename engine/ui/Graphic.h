#pragma once
// Base of everything drawn on a canvas: a colour, a tint set by selectable transitions (kept apart
// so that the colour chosen by the game survives them) and whether the pointer can hit it.
#include "engine/scene/Component.h"
#include "engine/ui/UiClone.h"

#include <glm/glm.hpp>

namespace engine::ui {

class Graphic : public Component, public ICloneable
{
  public:
    void CopyTo(Component& copy, const CloneMap& map) const override;
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    glm::vec4 color{1.0f};
    glm::vec4 tint{1.0f};
    bool raycastTarget = true;

    // What the renderer draws: colour, tint and the alpha of the canvas groups above.
    glm::vec4 DrawColor() const;
};

} // namespace engine::ui
