#pragma once
// A signed decimal integer of unlimited length. The game sees, stores and shows its canonical text
// (`Body`: an optional "-" and digits without leading zeros, zero is "0"); underneath it computes
// on base-10^18 limbs, kept inline up to 108 digits, and writes the text only when asked (then keeps
// it until the value changes). Values are used as immutable: operators return new values.
//
// Text that is not an optional sign followed by digits (white space around it is fine) reads as 0
// and logs one warning: saves and server answers reach these constructors.
//
// The text cache makes `Body()` on a shared const value a write: values belong to one thread, as
// everything in the game runs on the main thread.
#include "game/numbers/DecimalLimbs.h"
#include "game/numbers/DivideByZeroError.h"

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Com::Orvane::Core::Utils {

class AlphasFloat;

class AlphasInt
{
  public:
    using Limb = DecimalLimbs::Limb;

    AlphasInt() noexcept {}
    AlphasInt(const char* text) : AlphasInt() { Assign(text ? std::string_view(text) : std::string_view()); }
    AlphasInt(const std::string& text) : AlphasInt() { Assign(text); }
    AlphasInt(std::string_view text) : AlphasInt() { Assign(text); }
    template <std::integral T> AlphasInt(T value) noexcept : AlphasInt()
    {
        if constexpr (std::is_signed_v<T>)
        {
            bool negative = value < 0;
            uint64_t magnitude = static_cast<uint64_t>(value);
            SetMagnitude(negative ? 0 - magnitude : magnitude, negative);
        }
        else
        {
            SetMagnitude(static_cast<uint64_t>(value), false);
        }
    }
    // A float counts by its shortest decimal text, truncated toward zero; NaN and infinities read
    // as 0 with a warning.
    template <std::floating_point T> AlphasInt(T value) : AlphasInt()
    {
        AssignFloat(static_cast<double>(value), sizeof(T) == sizeof(float));
    }

    AlphasInt(const AlphasInt& other);
    AlphasInt(AlphasInt&& other) noexcept
        : m_size(other.m_size), m_capacity(other.m_capacity), m_flags(other.m_flags),
          m_text(std::move(other.m_text))
    {
        if (m_capacity > kInline)
        {
            m_heap = other.m_heap;
            other.m_capacity = kInline;
        }
        else
        {
            CopyInline(m_inline, other.m_inline, m_size);
        }
        other.m_size = 0;
        other.m_flags = 0;
    }
    AlphasInt& operator=(const AlphasInt& other);
    AlphasInt& operator=(AlphasInt&& other) noexcept
    {
        if (this == &other)
        {
            return *this;
        }
        // A value that keeps its text while its low limbs change (a running total) has only those
        // limbs' digits rewritten.
        if ((m_flags & kHasText) != 0 && other.m_flags == (m_flags & kNegative) && other.m_size == m_size &&
            m_size > 1 && TakePatchingText(other))
        {
            return *this;
        }
        TakeLimbs(other);
        m_size = other.m_size;
        // A value without text keeps this one's text buffer, so a running total rewritten every
        // tick does not allocate its text anew.
        m_flags = other.m_flags;
        if ((m_flags & kHasText) != 0)
        {
            m_text = std::move(other.m_text);
        }
        other.m_size = 0;
        other.m_flags = 0;
        return *this;
    }
    ~AlphasInt() { ReleaseHeap(); }

    // The shared zero, alive from first use.
    static const AlphasInt& Zero();

    // Canonical text.
    const std::string& Body() const;
    std::string ToString() const { return Body(); }
    explicit operator std::string() const { return Body(); }

    // Number of digits, the sign not counted.
    int64_t Length() const { return static_cast<int64_t>(DecimalLimbs::DigitCount(Data(), m_size)); }
    // The i-th digit from the left (0 to 9), sign skipped; 0 outside the digits.
    int operator[](int64_t i) const;
    // True unless negative; zero is positive.
    bool IsPositive() const { return (m_flags & kNegative) == 0; }
    bool IsZero() const { return m_size == 0; }

    // Values are always canonical, so this changes nothing; kept for callers that ask for it.
    AlphasInt& Trim() { return *this; }
    // Canonical form of a text (with the same rules as the constructor).
    static std::string Trim(std::string_view text);
    // True when the text is an optional sign and digits, with white space around; an empty text
    // counts as a valid 0. `out` gets the value, 0 when invalid. Logs nothing.
    static bool TryParse(std::string_view text, AlphasInt& out);

    AlphasInt Absolute() const;
    AlphasFloat ToComputeStringFloat() const;

    AlphasInt operator-() const;

    friend AlphasInt operator+(const AlphasInt& a, const AlphasInt& b)
    {
        return AddSigned(a, b, b.Negative());
    }
    friend AlphasInt operator-(const AlphasInt& a, const AlphasInt& b)
    {
        return AddSigned(a, b, !b.Negative());
    }
    friend AlphasInt operator*(const AlphasInt& a, const AlphasInt& b);
    // Truncates toward zero; throws DivideByZeroError for b == 0.
    friend AlphasInt operator/(const AlphasInt& a, const AlphasInt& b);
    // Has the sign of a; throws DivideByZeroError for b == 0.
    friend AlphasInt operator%(const AlphasInt& a, const AlphasInt& b);
    friend bool operator==(const AlphasInt& a, const AlphasInt& b) noexcept;
    friend std::strong_ordering operator<=>(const AlphasInt& a, const AlphasInt& b) noexcept;

    // A machine integer operand needs no value of its own: the game adds 64-bit lap payments.
    template <std::integral T> friend AlphasInt operator+(const AlphasInt& a, T b)
    {
        Small s(b);
        return AddSigned(a.Data(), a.m_size, a.Negative(), s.limbs, s.size, s.negative);
    }
    template <std::integral T> friend AlphasInt operator+(T a, const AlphasInt& b)
    {
        Small s(a);
        return AddSigned(s.limbs, s.size, s.negative, b.Data(), b.m_size, b.Negative());
    }
    template <std::integral T> friend AlphasInt operator-(const AlphasInt& a, T b)
    {
        Small s(b);
        return AddSigned(a.Data(), a.m_size, a.Negative(), s.limbs, s.size, !s.negative);
    }
    template <std::integral T> friend AlphasInt operator-(T a, const AlphasInt& b)
    {
        Small s(a);
        return AddSigned(s.limbs, s.size, s.negative, b.Data(), b.m_size, !b.Negative());
    }

    AlphasInt& operator+=(const AlphasInt& b) { return *this = *this + b; }
    AlphasInt& operator-=(const AlphasInt& b) { return *this = *this - b; }
    AlphasInt& operator*=(const AlphasInt& b) { return *this = *this * b; }
    AlphasInt& operator/=(const AlphasInt& b) { return *this = *this / b; }
    AlphasInt& operator%=(const AlphasInt& b) { return *this = *this % b; }

  private:
    static constexpr uint32_t kInline = 6;
    static constexpr uint8_t kNegative = 1;
    static constexpr uint8_t kHasText = 2;

    bool Negative() const { return (m_flags & kNegative) != 0; }
    // Limb by limb and only the used ones: a wider copy right after the limbs' own stores would
    // stall store forwarding, which costs more than the whole addition of small values.
    static void CopyInline(Limb* to, const Limb* from, uint32_t n)
    {
        switch (n)
        {
        case 6:
            to[5] = from[5];
            [[fallthrough]];
        case 5:
            to[4] = from[4];
            [[fallthrough]];
        case 4:
            to[3] = from[3];
            [[fallthrough]];
        case 3:
            to[2] = from[2];
            [[fallthrough]];
        case 2:
            to[1] = from[1];
            [[fallthrough]];
        case 1:
            to[0] = from[0];
            [[fallthrough]];
        default:
            break;
        }
    }
    // The limbs of other, taking its block when it has one.
    void TakeLimbs(AlphasInt& other) noexcept
    {
        if (other.m_capacity > kInline)
        {
            ReleaseHeap();
            m_heap = other.m_heap;
            m_capacity = other.m_capacity;
            other.m_capacity = kInline;
        }
        else if (m_capacity > kInline)
        {
            std::memcpy(m_heap, other.m_inline, other.m_size * sizeof(Limb));
        }
        else
        {
            CopyInline(m_inline, other.m_inline, other.m_size);
        }
    }
    // Takes other's limbs and patches the text when the top limb is unchanged; false (and nothing
    // done) otherwise.
    bool TakePatchingText(AlphasInt& other) noexcept;

    const Limb* Data() const { return m_capacity > kInline ? m_heap : m_inline; }
    Limb* Data() { return m_capacity > kInline ? m_heap : m_inline; }
    // Room for n limbs; the old limbs are not kept.
    Limb* Prepare(size_t n) { return n <= m_capacity ? Data() : Grow(n); }
    Limb* Grow(size_t n);
    void SetMagnitude(uint64_t magnitude, bool negative);
    void Assign(std::string_view text);
    void AssignFloat(double value, bool single);
    // Parses into *this; false (and *this == 0) when the text is not a decimal integer.
    bool Parse(std::string_view text);
    void ReleaseHeap() noexcept
    {
        if (m_capacity > kInline)
        {
            FreeHeap();
        }
    }
    void FreeHeap() noexcept;
    void CopyLimbs(const AlphasInt& other);

    // The limbs of a machine integer.
    struct Small
    {
        template <std::integral T> explicit Small(T value)
        {
            uint64_t magnitude = static_cast<uint64_t>(value);
            negative = false;
            if constexpr (std::is_signed_v<T>)
            {
                negative = value < 0;
                magnitude = negative ? 0 - magnitude : magnitude;
            }
            size = 0;
            while (magnitude != 0)
            {
                limbs[size++] = static_cast<Limb>(magnitude % DecimalLimbs::kBase);
                magnitude /= DecimalLimbs::kBase;
            }
        }
        Limb limbs[2];
        uint32_t size;
        bool negative;
    };

    // a + b with b's sign taken as bNegative (subtraction flips it).
    static AlphasInt AddSigned(const AlphasInt& a, const AlphasInt& b, bool bNegative)
    {
        return AddSigned(a.Data(), a.m_size, a.Negative(), b.Data(), b.m_size, bNegative);
    }
    static AlphasInt AddSigned(const Limb* ad, uint32_t an, bool aNegative, const Limb* bd, uint32_t bn,
                               bool bNegative);
    static void DivMod(const AlphasInt& a, const AlphasInt& b, AlphasInt* q, AlphasInt* r);

    uint32_t m_size = 0;
    uint32_t m_capacity = kInline;
    // kNegative and kHasText in one byte, so that no copy reads two fields written apart.
    mutable uint8_t m_flags = 0;
    union {
        Limb m_inline[kInline];
        Limb* m_heap;
    };
    mutable std::string m_text;
};

// Inline: the game adds and subtracts far more than anything else, and a call costs as much as
// the work on a few limbs.
inline AlphasInt AlphasInt::AddSigned(const Limb* ad, uint32_t an, bool aNegative, const Limb* bd,
                                      uint32_t bn, bool bNegative)
{
    AlphasInt r;
    if (aNegative == bNegative || an == 0 || bn == 0)
    {
        bool negative = an != 0 ? aNegative : bNegative;
        Limb* out = r.Prepare(std::max(an, bn) + 1u);
        r.m_size = static_cast<uint32_t>(DecimalLimbs::Add(ad, an, bd, bn, out));
        r.m_flags = negative && r.m_size != 0 ? kNegative : 0;
        return r;
    }
    int c = DecimalLimbs::Compare(ad, an, bd, bn);
    if (c == 0)
    {
        return r;
    }
    if (c > 0)
    {
        r.m_size = static_cast<uint32_t>(DecimalLimbs::Sub(ad, an, bd, bn, r.Prepare(an)));
        r.m_flags = aNegative ? kNegative : 0;
    }
    else
    {
        r.m_size = static_cast<uint32_t>(DecimalLimbs::Sub(bd, bn, ad, an, r.Prepare(bn)));
        r.m_flags = bNegative ? kNegative : 0;
    }
    return r;
}

} // namespace Com::Orvane::Core::Utils
