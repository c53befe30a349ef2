#pragma once
// The root of a UI tree. The canvas is laid out at a portrait reference resolution (720 x 1280) and
// scaled to the screen by a blend of width and height matching (0 = match width, 1 = match height),
// in the logarithmic way UI scalers blend them, so that 0.5 keeps the area ratio balanced.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

class Canvas final : public Component
{
  public:
    const char* TypeName() const override { return "Canvas"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn and hit over lower ones.
    int sortingOrder = 0;

    glm::vec2 ScreenSize() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in its own units (the screen divided by the scale factor).
    glm::vec2 CanvasSize() const;

    // Screen pixels have their origin at the top left with y down, as the backend reports them.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
};

} // namespace engine::ui
