/*
 * Loads TrueType files through stb_truetype, caches them by path for the whole process, and
 * answers metric and bitmap queries in pixels. Load always yields a Font; one without m_info marks
 * a file that could not be used, and the metric queries then compute substitute values from the
 * pixel size. The UTF-8 helpers at the end turn text into the code points these queries take, and
 * back.
 */
#include "engine/ui/Font.h"
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

namespace engine::ui {

struct Font::Info
{
    // stb_truetype keeps a raw pointer to the file bytes in here, so m_data must not be resized or
    // released while this is in use.
    stbtt_fontinfo font;
};

namespace {

// Fonts are immutable assets shared by every world of the process; only the choice is a setting.
struct FontCache
{
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::string path;
};

FontCache& Cache()
{
    static FontCache cache;
    return cache;
}

} // namespace

Font::~Font() = default;

void Font::SetFontPath(std::string path)
{
    std::lock_guard lock(Cache().mutex);
    // Affects later FontPath and Default calls; fonts already handed out stay as they are. An
    // empty path brings back the environment variable or the default.
    Cache().path = std::move(path);
}

std::string Font::FontPath()
{
    std::lock_guard lock(Cache().mutex);
    if (!Cache().path.empty())
    {
        return Cache().path;
    }
    const char* env = std::getenv("LAPMERGE_FONT");
    return env && *env ? std::string(env) : std::string(DefaultPath);
}

std::shared_ptr<Font> Font::Default()
{
    // FontPath has released the mutex by the time Load locks it, which matters because std::mutex
    // cannot be locked twice by one thread.
    return Load(FontPath());
}

std::shared_ptr<Font> Font::Load(const std::string& path)
{
    {
        std::lock_guard lock(Cache().mutex);
        if (auto it = Cache().fonts.find(path); it != Cache().fonts.end())
        {
            return it->second;
        }
    }
    // The file is read and parsed without the lock, so a slow load does not hold up other lookups.
    // Two threads may therefore load the same path at once.
    auto font = std::shared_ptr<Font>(new Font());
    font->m_path = path;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in)
    {
        // The stream was opened at its end, so the position is the file size.
        auto size = static_cast<std::streamsize>(in.tellg());
        in.seekg(0);
        font->m_data.resize(static_cast<size_t>(std::max<std::streamsize>(0, size)));
        if (!in.read(reinterpret_cast<char*>(font->m_data.data()), size))
        {
            font->m_data.clear();
        }
    }
    auto info = std::make_unique<Info>();
    int offset = font->m_data.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->m_data.data(), 0);
    if (offset >= 0 && stbtt_InitFont(&info->font, font->m_data.data(), offset))
    {
        stbtt_GetFontVMetrics(&info->font, &font->m_ascent, &font->m_descent, &font->m_lineGap);
        font->m_info = std::move(info);
    }
    else
    {
        font->m_data.clear();
        Log::Warningf("UI: font {} cannot be read; texts use a fixed-advance metric (set LAPMERGE_FONT)",
                      path);
    }
    std::lock_guard lock(Cache().mutex);
    // If another thread stored this path first, emplace keeps that entry and this copy is dropped,
    // so callers share one Font. Unreadable fonts are cached too, so a later Load of that path
    // does not try the file again.
    return Cache().fonts.emplace(path, font).first->second;
}

float Font::Scale(float pixelSize) const
{
    // Pixels per font unit, chosen so that ascent minus descent spans pixelSize: with 1600 and
    // -400 at size 20 it is 20 / 2000 = 0.01.
    return m_info ? stbtt_ScaleForPixelHeight(&m_info->font, pixelSize) : 1.0f;
}

float Font::Advance(uint32_t codepoint, float pixelSize) const
{
    if (!m_info)
    {
        return IsWideCodepoint(codepoint) ? pixelSize : pixelSize * 0.5f;
    }
    int advance = 0;
    int lsb = 0;
    stbtt_GetCodepointHMetrics(&m_info->font, static_cast<int>(codepoint), &advance, &lsb);
    return static_cast<float>(advance) * Scale(pixelSize);
}

float Font::Kerning(uint32_t left, uint32_t right, float pixelSize) const
{
    if (!m_info)
    {
        return 0.0f;
    }
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&m_info->font, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           Scale(pixelSize);
}

float Font::Ascent(float pixelSize) const
{
    // The substitute 0.8 here and -0.2 in Descent also span exactly one pixelSize.
    return m_info ? static_cast<float>(m_ascent) * Scale(pixelSize) : pixelSize * 0.8f;
}

float Font::Descent(float pixelSize) const
{
    return m_info ? static_cast<float>(m_descent) * Scale(pixelSize) : -pixelSize * 0.2f;
}

float Font::LineHeight(float pixelSize) const
{
    if (!m_info)
    {
        return pixelSize;
    }
    // Descent is negative, so subtracting it adds height: (1600 + 400 + 200) * 0.01 gives 22
    // pixels.
    return static_cast<float>(m_ascent - m_descent + m_lineGap) * Scale(pixelSize);
}

bool Font::HasGlyph(uint32_t codepoint) const
{
    return m_info && stbtt_FindGlyphIndex(&m_info->font, static_cast<int>(codepoint)) != 0;
}

GlyphBitmap Font::Rasterize(uint32_t codepoint, float pixelSize) const
{
    GlyphBitmap out;
    if (!m_info)
    {
        return out;
    }
    float s = Scale(pixelSize);
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&m_info->font, s, s, static_cast<int>(codepoint),
                                                     &out.width, &out.height, &out.xoff, &out.yoff);
    // A glyph without an outline, such as a space, gives no bitmap, and pixels stays empty.
    if (bitmap)
    {
        out.pixels.assign(bitmap, bitmap + static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        stbtt_FreeBitmap(bitmap, nullptr);
    }
    return out;
}

std::vector<uint32_t> DecodeUtf8(const std::string& text)
{
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        auto c = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes the lead byte announces; -1 for a byte that cannot start a
        // character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0))
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte, then each continuation adds six: E4 B8 AD goes
        // 0x4, 0x138, 0x4E2D.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k)
        {
            auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80)
            {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok)
        {
            out.push_back(0xFFFD);
            // Skips just the lead byte, so the byte that broke the sequence is decoded afresh: C3
            // 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    // The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3 A9.
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsWideCodepoint(uint32_t cp)
{
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

} // namespace engine::ui
