#pragma once
// A text: UTF-8 (CJK included), size, colour, alignment, line wrap and the rich-text tags
// <color=...>, <size=N> (and <b>, <i>, which are kept apart from the glyphs). Layout places every
// glyph with the font's own advances and kerning; the renderer draws exactly those glyphs, and a
// mesh modifier on the same node (letter spacing) may move them afterwards.
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class Font;

struct TextGlyph
{
    uint32_t codepoint = 0;
    // Pen position on the baseline, in the rectangle's units from its top-left corner, y down.
    glm::vec2 position{0.0f};
    float size = 0.0f;
    float advance = 0.0f;
    glm::vec4 color{1.0f};
    int line = 0;
};

struct TextLayout
{
    std::vector<TextGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0.0f;  // widest line
    float height = 0.0f; // all lines
};

// Changes the glyphs of a text after layout (a component on the same node).
class ITextMeshModifier
{
  public:
    virtual ~ITextMeshModifier() = default;
    virtual void ModifyGlyphs(std::vector<TextGlyph>& glyphs) = 0;
};

class Text : public Graphic, public ILayoutElement
{
  public:
    const char* TypeName() const override { return "Text"; }
    void CopyTo(Component& copy, const CloneMap& map) const override;
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    const std::string& text() const { return m_text; }
    void SetText(std::string value) { m_text = std::move(value); }

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;

    // Lays the text out for a wrap width (<= 0: no wrapping).
    TextLayout Layout(float wrapWidth) const;
    // Layout inside the node's rectangle with alignment, wrap and mesh modifiers applied.
    TextLayout LayoutInRect() const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The visible characters without tags.
    std::string PlainText() const;

    std::shared_ptr<Font> GetFont() const;

  private:
    std::string m_text;
};

} // namespace engine::ui
