#pragma once
// The one font of the UI: glyph advances, kerning, line metrics and glyph bitmaps at a pixel size,
// from the TrueType rasterizer. Text layout measures with exactly these numbers and the renderer
// draws with them, so a layout computed headless equals the drawn one. The font file is found at
// run time: the setting (SetFontPath, or LAPMERGE_FONT) or the CJK font of the Debian package.
// Without a readable font every glyph gets a fixed advance (half the size, a full size for wide
// CJK characters) and one log line says so.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int xoff = 0;                      // from the pen position to the bitmap's left edge
    int yoff = 0;                      // from the baseline to the bitmap's top edge (negative: above)
    std::vector<unsigned char> pixels; // 8-bit coverage, rows top to bottom
};

class Font
{
  public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The font at a path (a .ttf or the first face of a .ttc); the fixed-advance metric if it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The font of the current setting, loaded once per path.
    static std::shared_ptr<Font> Default();
    static void SetFontPath(std::string path);
    static std::string FontPath();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsFallback() const { return m_info == nullptr; }
    const std::string& Path() const { return m_path; }

    float Advance(uint32_t codepoint, float pixelSize) const;
    float Kerning(uint32_t left, uint32_t right, float pixelSize) const;
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const; // negative: below the baseline
    float LineHeight(float pixelSize) const;
    bool HasGlyph(uint32_t codepoint) const;
    GlyphBitmap Rasterize(uint32_t codepoint, float pixelSize) const;

  private:
    Font() = default;
    float Scale(float pixelSize) const;

    std::string m_path;
    std::vector<unsigned char> m_data;
    struct Info;
    std::unique_ptr<Info> m_info;
    int m_ascent = 0;
    int m_descent = 0;
    int m_lineGap = 0;
};

// Decodes UTF-8 into code points; a malformed byte becomes U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);
void AppendUtf8(std::string& out, uint32_t codepoint);
// East Asian wide characters (CJK, kana, hangul, full-width forms).
bool IsWideCodepoint(uint32_t codepoint);

} // namespace engine::ui
