/*
 * Widens the gap between neighbouring glyphs by shifting each one further than the last: a spacing
 * of 2 gives offsets 0, 2, 4.
 */
#include "game/ui/OVTextSpace.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

void OVTextSpace::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    _textSpacing = fields.value("textSpacing", _textSpacing);
}

void OVTextSpace::ModifyGlyphs(std::vector<engine::ui::TextGlyph>& glyphs)
{
    // The first glyph's offset is zero, so a single one needs no work.
    if (glyphs.size() < 2)
    {
        return;
    }
    for (size_t k = 0; k < glyphs.size(); ++k)
    {
        glyphs[k].position.x += static_cast<float>(k) * _textSpacing;
    }
}

} // namespace Com::Orvane::Core
