#pragma once
// The one log line of a rejected number text. It goes to the platform log (not the game's debug
// log, which ships closed) because such a text comes from a damaged save or a bad server answer.
#include <string>
#include <string_view>

namespace Com::Orvane::Core::Utils {

class NumbersLog
{
  public:
    // Logs `NUMBERS: "<text>" is not <what>; read as 0`, with the text shortened and escaped.
    static void Rejected(std::string_view text, std::string_view what);
    // At most 40 bytes of the text, printable ASCII as is and other bytes as \xNN.
    static std::string Excerpt(std::string_view text);
};

} // namespace Com::Orvane::Core::Utils
