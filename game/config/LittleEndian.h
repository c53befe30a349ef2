#pragma once
// The binary tables are little-endian; a byte swap is its own inverse, so one helper serves both ways.
#include <bit>
#include <cstddef>

template <typename T> T LittleEndian(T value)
{
    if constexpr (std::endian::native == std::endian::big)
    {
        T swapped{};
        auto* src = reinterpret_cast<const unsigned char*>(&value);
        auto* dst = reinterpret_cast<unsigned char*>(&swapped);
        for (size_t i = 0; i < sizeof(T); ++i)
        {
            dst[i] = src[sizeof(T) - 1 - i];
        }
        return swapped;
    }
    return value;
}
