#pragma once
// Spreads the letters of the text on its node: the k-th character moves right by k x _textSpacing.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Com::Orvane::Core {

class OVTextSpace : public engine::Component, public engine::ui::ITextMeshModifier
{
  public:
    const char* TypeName() const override { return "OVTextSpace"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void ModifyGlyphs(std::vector<engine::ui::TextGlyph>& glyphs) override;

    float _textSpacing = 1.0f;
};

} // namespace Com::Orvane::Core
