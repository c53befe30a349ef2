/*
 * Caches rasterised glyphs by code point and whole pixel size, copying each new bitmap into a
 * shared image. Shelves fill left to right, then downwards; a change of font or a full image
 * empties everything. Each packed glyph or reset takes a new key, telling users to refresh their
 * copy.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine::render {

namespace {
// Starts at 1, so the 0 in a fresh FrameDrawList matches no atlas.
std::atomic<uint64_t> g_nextKey{1};
constexpr int kPadding = 1; // keeps linear filtering from bleeding in the neighbour's pixels
} // namespace

GlyphAtlas::GlyphAtlas()
{
    Reset();
}

void GlyphAtlas::Reset()
{
    m_image = Image(Size, Size, glm::vec4(0, 0, 0, 1));
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    m_key = g_nextKey++;
}

// The reference lasts until the next reset, which a later Get can trigger, so copy what must be
// kept.
const AtlasGlyph& GlyphAtlas::Get(const engine::ui::Font& font, uint32_t codepoint, float pixelSize)
{
    if (m_font != &font)
    {
        // Another font: what is packed was drawn with the old one.
        Reset();
        m_font = &font;
    }
    int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 256);
    auto key = std::make_pair(codepoint, px);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end())
    {
        return it->second;
    }
    engine::ui::GlyphBitmap bitmap = font.Rasterize(codepoint, static_cast<float>(px));
    AtlasGlyph glyph;
    glyph.offset = {bitmap.xoff, bitmap.yoff};
    // Empty or oversized bitmaps are cached with size 0, so they are not rasterised again.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width + kPadding > Size ||
        bitmap.height + kPadding > Size)
    {
        return m_glyphs.emplace(key, glyph).first->second;
    }
    // At x 1015 a bitmap 10 wide needs 1026 of 1024 pixels and moves to a new shelf.
    if (m_shelfX + bitmap.width + kPadding > Size)
    {
        m_shelfX = 0;
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
    }
    if (m_shelfY + bitmap.height + kPadding > Size)
    {
        Reset();
        m_font = &font;
    }
    int x = m_shelfX, y = m_shelfY;
    auto& pixels = m_image.Pixels();
    for (int row = 0; row < bitmap.height; ++row)
    {
        for (int col = 0; col < bitmap.width; ++col)
        {
            pixels[(static_cast<size_t>(y + row) * Size + x + col) * 4] =
                bitmap.pixels[static_cast<size_t>(row) * bitmap.width + col];
        }
    }
    m_shelfX += bitmap.width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.height + kPadding);
    glyph.size = {bitmap.width, bitmap.height};
    glyph.uvMin = glm::vec2(x, y) / static_cast<float>(Size);
    glyph.uvMax = glm::vec2(x + bitmap.width, y + bitmap.height) / static_cast<float>(Size);
    m_key = g_nextKey++;
    return m_glyphs.emplace(key, glyph).first->second;
}

} // namespace engine::render
