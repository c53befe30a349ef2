/*
 * Turns a UTF-8 string into positioned glyphs. Style decodes it and resolves tags into a size and
 * colour per character; Layout breaks those characters into lines and places them; LayoutInRect
 * then shifts the lines for alignment and lets a modifier change the glyphs. The preferred sizes
 * come from the same Layout, so measuring and placing agree. Nothing is cached here: each call
 * works from the current fields.
 */
#include "engine/ui/Text.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

#include <algorithm>
#include <cstdlib>

namespace engine::ui {

void Text::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Graphic::Deserialize(fields, context);
    m_text = fields.value("text", m_text);
    fontSize = fields.value("fontSize", fontSize);
    if (auto it = fields.find("alignment"); it != fields.end() && it->is_string())
    {
        alignment = ParseTextAnchor(it->get<std::string>().c_str(), alignment);
    }
    wrap = fields.value("wrap", wrap);
    richText = fields.value("richText", richText);
    lineSpacing = fields.value("lineSpacing", lineSpacing);
}

void Text::CopyTo(Component& copy, const CloneMap& map) const
{
    Graphic::CopyTo(copy, map);
    // The cast is unchecked, so the copy must be a Text. A new field has to be added here as well,
    // or clones keep its default.
    auto& d = static_cast<Text&>(copy);
    d.m_text = m_text;
    d.fontSize = fontSize;
    d.alignment = alignment;
    d.wrap = wrap;
    d.richText = richText;
    d.lineSpacing = lineSpacing;
}

std::shared_ptr<Font> Text::GetFont() const
{
    return Font::Default();
}

namespace {

struct StyledChar
{
    uint32_t cp;
    float size;
    glm::vec4 color;
};

// Splits rich text into characters with their size and colour; an unknown or unclosed tag stays text.
std::vector<StyledChar> Style(const std::string& text, bool rich, float baseSize, glm::vec4 baseColor)
{
    std::vector<uint32_t> cps = DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(cps.size());
    // Each stack starts with the base value, which closing tags cannot pop, so back() is valid
    // throughout. Size and colour have separate stacks, so their tags need not close in nested
    // order.
    std::vector<float> sizes{baseSize};
    std::vector<glm::vec4> colors{baseColor};
    for (size_t i = 0; i < cps.size(); ++i)
    {
        if (rich && cps[i] == '<')
        {
            size_t close = i + 1;
            // Stopping at another '<' keeps the first one as text and lets the second open a tag:
            // in "<<b>" one '<' remains visible.
            while (close < cps.size() && cps[close] != '>' && cps[close] != '<')
            {
                ++close;
            }
            if (close < cps.size() && cps[close] == '>')
            {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k)
                {
                    AppendUtf8(tag, cps[k]);
                }
                bool handled = true;
                if (tag.rfind("color=", 0) == 0)
                {
                    glm::vec4 c;
                    std::string v = tag.substr(6);
                    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
                    {
                        v = v.substr(1, v.size() - 2);
                    }
                    handled = ParseColor(v, c);
                    if (handled)
                    {
                        colors.push_back(c);
                    }
                }
                else if (tag.rfind("size=", 0) == 0)
                {
                    char* end = nullptr;
                    std::string v = tag.substr(5);
                    float s = std::strtof(v.c_str(), &end);
                    // Needs a leading number above zero; trailing characters are ignored, so
                    // "24px" counts as 24.
                    handled = end != v.c_str() && s > 0;
                    if (handled)
                    {
                        sizes.push_back(s);
                    }
                }
                else if (tag == "/color" && colors.size() > 1)
                {
                    colors.pop_back();
                }
                else if (tag == "/size" && sizes.size() > 1)
                {
                    sizes.pop_back();
                }
                else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i")
                {
                    handled = false;
                }
                if (handled)
                {
                    // Jumps to the '>', which the loop's own step then passes. Unhandled tags fall
                    // through and emit their '<' as an ordinary character.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({cps[i], sizes.back(), colors.back()});
    }
    return out;
}

} // namespace

std::string Text::PlainText() const
{
    std::string out;
    // Size and colour are dummies here, as only the code points are read. Newlines are kept.
    for (const auto& c : Style(m_text, richText, 1.0f, glm::vec4(1.0f)))
    {
        AppendUtf8(out, c.cp);
    }
    return out;
}

TextLayout Text::Layout(float wrapWidth) const
{
    TextLayout layout;
    auto font = GetFont();
    auto chars = Style(m_text, richText, static_cast<float>(fontSize), color);

    // Break into lines: at newlines, and with a wrap width before a word (or a wide character) that
    // would cross it; a single word longer than the width breaks between its characters.
    struct Line
    {
        size_t begin, end;
    };
    std::vector<Line> lines;
    size_t lineStart = 0;
    float x = 0.0f;
    size_t lastBreak = std::string::npos; // index after which the line may break
    for (size_t i = 0; i < chars.size(); ++i)
    {
        const auto& c = chars[i];
        if (c.cp == '\n')
        {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0;
            lastBreak = std::string::npos;
            continue;
        }
        float adv = font->Advance(c.cp, c.size);
        if (i > lineStart)
        {
            adv += font->Kerning(chars[i - 1].cp, c.cp, c.size);
        }
        // The small tolerance absorbs rounding when the text was measured at exactly this width.
        // Requiring a character before this one gives every wrapped line at least one, however
        // narrow the width. Spaces may hang over the edge instead of wrapping.
        if (wrapWidth > 0 && x + adv > wrapWidth + 1e-3f && i > lineStart && c.cp != ' ')
        {
            // With advances of 10 and no kerning, "ab cd" at width 45 overflows at 'd'. The last
            // break is the space at index 2, so the first line ends before index 3 and 'c' moves
            // down with 'd'. A wide character breaks directly before itself, as does a word with
            // no earlier break.
            size_t breakAt = (lastBreak != std::string::npos && !IsWideCodepoint(c.cp)) ? lastBreak + 1 : i;
            lines.push_back({lineStart, breakAt});
            lineStart = breakAt;
            // Spaces at the start of a wrapped line are dropped.
            while (lineStart < chars.size() && chars[lineStart].cp == ' ')
            {
                ++lineStart;
            }
            x = 0;
            // Measures the characters carried over to the new line; in that example x restarts at
            // 10 for 'c' before 'd' is added.
            for (size_t k = lineStart; k < i; ++k)
            {
                x += font->Advance(chars[k].cp, chars[k].size);
            }
            lastBreak = std::string::npos;
            adv = font->Advance(c.cp, c.size);
        }
        if (c.cp == ' ' || IsWideCodepoint(c.cp))
        {
            lastBreak = i;
        }
        x += adv;
    }
    // The last line is added even when empty, so a trailing newline adds a line to the height.
    lines.push_back({lineStart, chars.size()});

    float y = 0.0f;
    for (size_t li = 0; li < lines.size(); ++li)
    {
        const Line& line = lines[li];
        // Starting from the base size gives empty lines a height and keeps smaller tagged text
        // from shrinking a line; a single character of size 24 raises the whole line to 24.
        float lineSize = static_cast<float>(fontSize);
        for (size_t k = line.begin; k < line.end; ++k)
        {
            lineSize = std::max(lineSize, chars[k].size);
        }
        // All sizes on a line share this baseline, set by the largest one.
        float baseline = y + font->Ascent(lineSize);
        float pen = 0.0f;
        for (size_t k = line.begin; k < line.end; ++k)
        {
            const auto& c = chars[k];
            if (k > line.begin)
            {
                pen += font->Kerning(chars[k - 1].cp, c.cp, c.size);
            }
            float adv = font->Advance(c.cp, c.size);
            layout.glyphs.push_back({c.cp, {pen, baseline}, c.size, adv, c.color, static_cast<int>(li)});
            pen += adv;
        }
        // Trailing spaces do not widen a line.
        float width = pen;
        for (size_t k = line.end; k > line.begin && chars[k - 1].cp == ' '; --k)
        {
            width -= font->Advance(' ', chars[k - 1].size);
        }
        // Trailing spaces still have glyphs; only the width used for alignment leaves them out.
        layout.lineWidths.push_back(std::max(0.0f, width));
        layout.width = std::max(layout.width, layout.lineWidths.back());
        y += font->LineHeight(lineSize) * lineSpacing;
    }
    // Empty text still has one line in the list, but takes no height.
    layout.height = chars.empty() ? 0.0f : y;
    return layout;
}

TextLayout Text::LayoutInRect() const
{
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    glm::vec2 size = rt ? rt->Size() : glm::vec2(0.0f);
    TextLayout layout = Layout(wrap ? size.x : 0.0f);
    float fx = AnchorFractionX(alignment);
    float fy = AnchorFractionY(alignment);
    float dy = (size.y - layout.height) * fy;
    for (auto& g : layout.glyphs)
    {
        // Each line moves by its own free space: a line of 120 in a width of 200, centred, shifts
        // by 40. Text wider than the rectangle gives a negative shift and, when centred, spills
        // out on both sides.
        g.position.x += (size.x - layout.lineWidths[static_cast<size_t>(g.line)]) * fx;
        g.position.y += dy;
    }
    if (auto* modifier = GetGameObject().GetComponent<ITextMeshModifier>())
    {
        // The modifier interface is not a Component, so a cross cast is needed to ask whether it
        // is enabled. It runs last and sees aligned positions; lineWidths and the total size are
        // not recomputed.
        auto* c = dynamic_cast<Component*>(modifier);
        if (c && c->IsActiveAndEnabled())
        {
            modifier->ModifyGlyphs(layout.glyphs);
        }
    }
    return layout;
}

float Text::PreferredWidth() const
{
    // Without wrapping, this is the widest line between explicit newlines.
    return Layout(0.0f).width;
}

float Text::PreferredHeight() const
{
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    // With wrapping, the height depends on the rectangle's current width, so the width must be
    // settled first.
    return Layout(wrap && rt ? rt->Size().x : 0.0f).height;
}

} // namespace engine::ui
