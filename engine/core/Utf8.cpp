/*
 * Checks and repairs UTF-8 by walking the text one sequence at a time. Both public functions rely
 * on SequenceLength, where 0 means that no character starts at that byte.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Length of the valid sequence at text[i], or 0 when none starts there (overlong forms,
// surrogates and code points above U+10FFFF are not valid).
size_t SequenceLength(const std::string& text, size_t i)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80)
    {
        return 1;
    }
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
    {
        n = 2;
    }
    else if (c >= 0xE0 && c <= 0xEF)
    {
        n = 3;
        // The second byte decides the limits: E0 80 80 would fit a shorter form, and ED A0 80
        // would be the surrogate U+D800.
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    }
    else if (c >= 0xF0 && c <= 0xF4)
    {
        n = 4;
        // F0 needs at least 90 to reach U+10000; F4 8F BF BF is U+10FFFF, the last code point.
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return 0;
    }
    if (i + n > text.size())
    {
        return 0;
    }
    if (byte(i + 1) < lo || byte(i + 1) > hi)
    {
        return 0;
    }
    for (size_t k = 2; k < n; ++k)
    {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
        {
            return 0;
        }
    }
    return n;
}

} // namespace

bool IsValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();)
    {
        size_t n = SequenceLength(text, i);
        if (n == 0)
        {
            return false;
        }
        i += n;
    }
    return true;
}

bool RepairUtf8(std::string& text)
{
    if (IsValidUtf8(text))
    {
        return false;
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();)
    {
        size_t n = SequenceLength(text, i);
        if (n == 0)
        {
            // Skipping a single byte keeps what follows: E2 41 becomes U+FFFD and "A", while a
            // cut-off E2 82 gives two marks.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text, i, n);
        i += n;
    }
    text = std::move(out);
    return true;
}

} // namespace engine
