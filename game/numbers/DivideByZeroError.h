#pragma once
// The one error the big numbers raise: a division (or remainder) by zero. Callers must not divide
// by zero; the text is the game's own.
#include <stdexcept>

namespace Com::Orvane::Core::Utils {

class DivideByZeroError : public std::runtime_error
{
  public:
    static constexpr const char* Text = "除零错误！";
    DivideByZeroError() : std::runtime_error(Text) {}
};

} // namespace Com::Orvane::Core::Utils
