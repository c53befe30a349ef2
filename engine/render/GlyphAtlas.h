#pragma once
// One texture holding every glyph the UI has drawn, rasterised by the UI's own font at the pixel
// size it is shown at, so drawn text matches the layout measured headless. Glyphs are packed in
// shelves; when the atlas is full it starts over (the version changes and the renderer uploads it
// again), which only costs re-rasterising what the next frames show.
#include "engine/render/Image.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine::ui {
class Font;
}

namespace engine::render {

struct AtlasGlyph
{
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::ivec2 size{0};   // bitmap pixels
    glm::ivec2 offset{0}; // from the pen on the baseline to the bitmap's top left, y down
};

class GlyphAtlas
{
  public:
    static constexpr int Size = 1024;

    GlyphAtlas();

    // The glyph of a code point at a pixel size (rounded to whole pixels), rasterised on first use.
    // A glyph with no pixels (a space) comes back with size 0.
    const AtlasGlyph& Get(const engine::ui::Font& font, uint32_t codepoint, float pixelSize);

    // Coverage in the red channel; alpha is opaque.
    const Image& GetImage() const { return m_image; }
    // Changes whenever the image does; unique across atlases, so a renderer can key on it.
    uint64_t Key() const { return m_key; }
    size_t GlyphCount() const { return m_glyphs.size(); }

  private:
    void Reset();

    Image m_image;
    std::map<std::pair<uint32_t, int>, AtlasGlyph> m_glyphs;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    uint64_t m_key = 0;
    const void* m_font = nullptr;
};

} // namespace engine::render
