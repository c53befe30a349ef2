#pragma once
// Magnitude arithmetic on little-endian arrays of base-10^18 limbs. A power-of-ten base keeps text
// conversion linear and cheap (eighteen digits per limb, no binary-to-decimal division), which is
// what the game does most: add a payment, compare with a price, write the text for the save and the
// view. 10^18 is the largest power of ten whose limb sums stay clear of 64 bits, so values have
// as few limbs as the base allows; products go through 128 bits.
// Sizes are "normalized": no zero limb on top, and zero has size 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Com::Orvane::Core::Utils {

class DecimalLimbs
{
  public:
    using Limb = uint64_t;
    static constexpr Limb kBase = 1'000'000'000'000'000'000ull;
    static constexpr int kDigitsPerLimb = 18;
    // 10^k for k = 0..19.
    static constexpr uint64_t Pow10[20] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};

    // Number of limbs that a text of `digits` decimal digits needs.
    static size_t LimbsForDigits(size_t digits) { return (digits + kDigitsPerLimb - 1) / kDigitsPerLimb; }

    // -1, 0 or 1 for a < b, a == b, a > b.
    static int Compare(const Limb* a, size_t an, const Limb* b, size_t bn)
    {
        if (an != bn)
        {
            return an < bn ? -1 : 1;
        }
        for (size_t i = an; i-- > 0;)
        {
            if (a[i] != b[i])
            {
                return a[i] < b[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // r = a + b; r has room for max(an, bn) + 1 limbs and may alias a or b. Returns the size of r.
    static size_t Add(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r)
    {
        if (an < bn)
        {
            std::swap(a, b);
            std::swap(an, bn);
        }
        // Carries are data, not branches: random digits would mispredict every other limb.
        Limb carry = 0;
        size_t i = 0;
        for (; i < bn; ++i)
        {
            Limb s = a[i] + b[i] + carry;
            carry = static_cast<Limb>(s >= kBase);
            r[i] = s - (kBase & (0 - carry));
        }
        // The carry dies out after a limb or two, and then the rest is a copy.
        for (; carry != 0 && i < an; ++i)
        {
            Limb s = a[i] + 1;
            carry = static_cast<Limb>(s >= kBase);
            r[i] = s - (kBase & (0 - carry));
        }
        if (r != a)
        {
            for (; i < an; ++i)
            {
                r[i] = a[i];
            }
        }
        r[an] = carry;
        return an + carry;
    }

    // r = a - b for a >= b; r has room for an limbs and may alias a or b. Returns the size of r.
    static size_t Sub(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r)
    {
        Limb borrow = 0;
        size_t i = 0;
        for (; i < bn; ++i)
        {
            // Below zero wraps to above 2^63, as limbs stay below 10^18 < 2^63.
            Limb d = a[i] - b[i] - borrow;
            borrow = d >> 63;
            r[i] = d + (kBase & (0 - borrow));
        }
        for (; borrow != 0 && i < an; ++i)
        {
            Limb d = a[i] - 1;
            borrow = d >> 63;
            r[i] = d + (kBase & (0 - borrow));
        }
        if (r != a)
        {
            for (; i < an; ++i)
            {
                r[i] = a[i];
            }
        }
        while (an > 0 && r[an - 1] == 0)
        {
            --an;
        }
        return an;
    }

    // r = a * b; r has room for an + bn limbs and aliases neither. Returns the size of r.
    static size_t Mul(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r);
    // q = a / b and rem = a % b for bn > 0. q has room for an - bn + 1 limbs (when an >= bn) and rem
    // for bn limbs; either may be null when not wanted. Neither aliases a or b. Sizes go to qn, remn.
    static void DivMod(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* q, size_t* qn, Limb* rem,
                       size_t* remn);

    // Decimal digits of a (1 for zero).
    static size_t DigitCount(const Limb* a, size_t n);
    // Writes exactly DigitCount(a, n) digits to out.
    static void WriteDigits(const Limb* a, size_t n, char* out);
    // Makes out the text of a (with "-" when negative), reusing its buffer.
    static void WriteText(const Limb* a, size_t n, bool negative, std::string& out);
    // Writes limb v as exactly 18 digits, with leading zeros.
    static void WriteLimb(Limb v, char* out);
    // Reads `len` decimal digits (leading zeros allowed) into out, which has room for
    // LimbsForDigits(len) limbs, and sets the size. False when a character is not a digit.
    static bool ReadDigits(const char* digits, size_t len, Limb* out, size_t* size);
    // Reads an optional sign and decimal digits, with white space around them, into out, which
    // has room for LimbsForDigits(text.size()) limbs, and sets the size and the sign. A blank text
    // is 0. False when the text is anything else. One call for the whole of it, as reading a short
    // value costs little more than the calls.
    static bool ParseInteger(std::string_view text, Limb* out, size_t* size, bool* negative);
};

} // namespace Com::Orvane::Core::Utils
