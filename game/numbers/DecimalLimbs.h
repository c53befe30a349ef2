#pragma once
// Magnitude arithmetic on little-endian arrays of base-10^9 limbs. A power-of-ten base keeps text
// conversion linear and cheap (nine digits per limb, no binary-to-decimal division), which is what
// the game does most: add a payment, compare with a price, write the text for the save and the view.
// Sizes are "normalized": no zero limb on top, and zero has size 0.
#include <cstddef>
#include <cstdint>

namespace Com::Orvane::Core::Utils {

class DecimalLimbs
{
  public:
    using Limb = uint32_t;
    static constexpr Limb kBase = 1'000'000'000u;
    static constexpr int kDigitsPerLimb = 9;

    // Number of limbs that a text of `digits` decimal digits needs.
    static size_t LimbsForDigits(size_t digits) { return (digits + kDigitsPerLimb - 1) / kDigitsPerLimb; }

    // -1, 0 or 1 for a < b, a == b, a > b.
    static int Compare(const Limb* a, size_t an, const Limb* b, size_t bn);

    // r = a + b; r has room for max(an, bn) + 1 limbs and may alias a or b. Returns the size of r.
    static size_t Add(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r);
    // r = a - b for a >= b; r has room for an limbs and may alias a or b. Returns the size of r.
    static size_t Sub(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r);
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
    // Reads `len` decimal digits (leading zeros allowed) into out, which has room for
    // LimbsForDigits(len) limbs, and sets the size. False when a character is not a digit.
    static bool ReadDigits(const char* digits, size_t len, Limb* out, size_t* size);
};

} // namespace Com::Orvane::Core::Utils
