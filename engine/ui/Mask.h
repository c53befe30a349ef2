#pragma once
// Clips its subtree to its own rectangle, for drawing and for pointer hits alike.
#include "engine/scene/Component.h"
#include <nlohmann/json.hpp>

namespace engine::ui {

class Mask final : public Component
{
  public:
    const char* TypeName() const override { return "Mask"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/) override
    {
        showMaskGraphic = fields.value("showMaskGraphic", showMaskGraphic);
    }

    bool showMaskGraphic = true;
};

} // namespace engine::ui
