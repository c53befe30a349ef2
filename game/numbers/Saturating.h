#pragma once
// Counters that add up over play (diamonds, experience, merges) stop at the top of their type
// instead of wrapping round to a negative count.
#include <cstdint>
#include <limits>

namespace Com::Orvane::Core::Utils {

template <typename T> constexpr T SaturatingAdd(T have, T more)
{
    T sum{};
    if (__builtin_add_overflow(have, more, &sum))
    {
        return more > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

} // namespace Com::Orvane::Core::Utils
