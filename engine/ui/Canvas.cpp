/*
 * Maps between screen pixels and canvas units with one scale factor, worked out afresh on each
 * call from the world's screen size and the reference resolution. While enabled, the canvas is
 * registered with the event system.
 */
#include "engine/ui/Canvas.h"
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiJson.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Canvas::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    referenceResolution = JsonVec2(fields, "referenceResolution", referenceResolution);
    matchWidthOrHeight = fields.value("matchWidthOrHeight", matchWidthOrHeight);
    sortingOrder = fields.value("sortingOrder", sortingOrder);
}

void Canvas::OnEnable()
{
    GetGameObject().GetWorld().Get<EventSystem>().RegisterCanvas(this);
}

void Canvas::OnDisable()
{
    // Find may give null, so disabling works without an event system.
    if (auto* es = GetGameObject().GetWorld().Find<EventSystem>())
    {
        es->UnregisterCanvas(this);
    }
}

glm::vec2 Canvas::ScreenSize() const
{
    const World& w = GetGameObject().GetWorld();
    return {static_cast<float>(w.ScreenWidth()), static_cast<float>(w.ScreenHeight())};
}

float Canvas::ScaleFactor() const
{
    glm::vec2 screen = ScreenSize();
    // A size of zero or less has no usable logarithm, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    {
        return 1.0f;
    }
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms balances opposite ratios: width doubled and height halved give 1 and -1,
    // so a match of 0.5 yields scale 1, not 1.25.
    return std::pow(2.0f, logW + (logH - logW) * match);
}

glm::vec2 Canvas::CanvasSize() const
{
    return ScreenSize() / ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const
{
    float s = ScaleFactor();
    // Flips y: at height 1000 and scale 2, screen y 0 becomes canvas y 500.
    return {screen.x / s, (ScreenSize().y - screen.y) / s};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const
{
    float s = ScaleFactor();
    return {canvas.x * s, ScreenSize().y - canvas.y * s};
}

} // namespace engine::ui
