/*
 * Fits text to its rectangle by measuring candidates in the Text component itself. LineWidth
 * therefore overwrites the displayed string, and Cut leaves the last candidate there; SetLines and
 * Shrink set the final string afterwards, and other callers of Cut must do the same.
 */
#include "game/ui/TextFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Com::Orvane::Core {

namespace {
std::string Encode(const std::vector<uint32_t>& cps, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
    {
        engine::ui::AppendUtf8(out, cps[i]);
    }
    return out;
}

float LineWidth(engine::ui::Text& text, const std::string& line)
{
    text.SetText(line);
    return text.Layout(0.0f).width;
}
} // namespace

std::string TextFit::Cut(engine::ui::Text& text, const std::string& line)
{
    auto* rt = engine::ui::RectTransform::Of(&text.GetGameObject());
    float width = rt ? rt->Size().x : 0.0f;
    // Without a usable width there is nothing to fit to, so the line is returned unmeasured.
    if (width <= 0.0f || LineWidth(text, line) <= width)
    {
        return line;
    }
    auto cps = engine::ui::DecodeUtf8(line);
    // The longest start that fits with the ellipsis, found by halving.
    size_t lo = 0, hi = cps.size();
    while (lo < hi)
    {
        // Rounding up keeps the loop moving: with lo 6 and hi 7, rounding down would give 6 again
        // forever. If 6 of 10 characters fit, mid runs 5, 8, 6, 7 and lo ends at 6.
        size_t mid = (lo + hi + 1) / 2;
        if (LineWidth(text, Encode(cps, mid) + Ellipsis) <= width)
        {
            lo = mid;
        }
        else
        {
            hi = mid - 1;
        }
    }
    return Encode(cps, lo) + Ellipsis;
}

void TextFit::Shrink(engine::ui::Text& text, const std::string& line, int largest, int smallest)
{
    auto* rt = engine::ui::RectTransform::Of(&text.GetGameObject());
    float width = rt ? rt->Size().x : 0.0f;
    text.fontSize = largest;
    // The width grows with the size, so one measure gives the size that fits.
    float need = LineWidth(text, line);
    if (width > 0.0f && need > width)
    {
        // For example, size 40 needing 400 in a width of 300 gives 30. The loop below corrects any
        // remaining excess one size at a time.
        text.fontSize = std::max(smallest, static_cast<int>(static_cast<float>(largest) * width / need));
        while (text.fontSize > smallest && LineWidth(text, line) > width)
        {
            --text.fontSize;
        }
    }
    text.SetText(Cut(text, line));
}

void TextFit::SetLines(engine::ui::Text& text, const std::vector<std::string>& lines)
{
    std::string shown;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        shown += (i > 0 ? "\n" : "") + Cut(text, lines[i]);
    }
    text.SetText(shown);
}

} // namespace Com::Orvane::Core
