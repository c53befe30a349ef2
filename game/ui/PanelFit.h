#pragma once
// Keeps a popup's panel inside the window. Popups are drawn for the 720 x 1280 portrait canvas; on a
// wide window the canvas is only as tall as the window (720 units at 1280 x 720), so a taller panel
// would run off the top and bottom and put its lowest buttons under the advertisement banner. The
// panel shrinks uniformly until it fits between the margins, and moves up just enough to clear the
// strip kept for the banner; a panel that already fits keeps its template size and place.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Com::Orvane::Core {

class PanelFit : public engine::Component
{
  public:
    struct Fit
    {
        float scale = 1.0f;
        // Added to the template's anchored y.
        float lift = 0.0f;
    };

    const char* TypeName() const override { return "PanelFit"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override;
    void Apply();

    // The fit, by `rule`'s margins, of a centred panel of `size` at anchored y `y` in a parent of
    // `parent` units.
    static Fit FitFor(glm::vec2 parent, glm::vec2 size, float y, const PanelFit& rule);

    // Canvas units kept free on every side.
    float margin = 16.0f;
    // Canvas units kept free at the bottom for the advertisement banner.
    float reserveBottom = 44.0f;
    // Panel units at its bottom edge that hold nothing the banner may cover.
    float padBottom = 0.0f;

  private:
    bool m_taken = false;
    glm::vec2 m_templatePosition{0.0f};
    glm::vec2 m_fittedParent{-1.0f};
};

} // namespace Com::Orvane::Core
