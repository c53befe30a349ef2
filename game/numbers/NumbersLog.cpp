/*
 * Writes one warning for a number text that was not accepted, passing it through Excerpt so that
 * the line stays short and printable.
 */
#include "game/numbers/NumbersLog.h"

#include "engine/core/Log.h"

namespace Com::Orvane::Core::Utils {

std::string NumbersLog::Excerpt(std::string_view text)
{
    constexpr size_t kMax = 40;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < text.size() && i < kMax; ++i)
    {
        // Unsigned, as a negative char would give a negative index into kHex.
        auto c = static_cast<unsigned char>(text[i]);
        // Escaping the quote and the backslash keeps the end of the quoted text clear.
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"')
        {
            out += static_cast<char>(c);
        }
        else
        {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    if (text.size() > kMax)
    {
        out += "...";
    }
    return out;
}

void NumbersLog::Rejected(std::string_view text, std::string_view what)
{
    engine::Log::Warningf("NUMBERS: \"{}\" is not {}; read as 0", Excerpt(text), what);
}

} // namespace Com::Orvane::Core::Utils
