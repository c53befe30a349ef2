#include "game/numbers/DecimalLimbs.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <memory>
#include <string>

namespace Com::Orvane::Core::Utils {

namespace {

using Limb = DecimalLimbs::Limb;
__extension__ typedef unsigned __int128 Wide;
constexpr Limb kBase = DecimalLimbs::kBase;
constexpr int kDigits = DecimalLimbs::kDigitsPerLimb;

size_t Normalized(const Limb* r, size_t n)
{
    while (n > 0 && r[n - 1] == 0)
    {
        --n;
    }
    return n;
}

// p / 10^18 and p % 10^18 for p < 2^123 without a 128-bit division: the quotient estimated from
// p's top 64 bits and the reciprocal floor(2^123 / 10^18) is at most two too small, and the
// remainder of that estimate fits 64 bits.
inline Limb DivModBase(Wide p, Limb& quotient)
{
    constexpr uint64_t kReciprocal = 10633823966279326983ull;
    auto top = static_cast<uint64_t>(p >> 59);
    auto q = static_cast<uint64_t>((static_cast<Wide>(top) * kReciprocal) >> 64);
    uint64_t r = static_cast<uint64_t>(p) - q * kBase;
    uint64_t c = r >= kBase;
    r -= kBase & (0 - c);
    q += c;
    c = r >= kBase;
    r -= kBase & (0 - c);
    q += c;
    quotient = q;
    return r;
}

// The same for a product of two limbs plus a limb (p < 1.2 * 10^36): with the reciprocal
// floor(2^120 / 10^18) the estimate is at most one too small.
inline Limb DivModProduct(Wide p, Limb& quotient)
{
    constexpr uint64_t kReciprocal = 1329227995784915872ull;
    auto top = static_cast<uint64_t>(p >> 56);
    auto q = static_cast<uint64_t>((static_cast<Wide>(top) * kReciprocal) >> 64);
    uint64_t r = static_cast<uint64_t>(p) - q * kBase;
    uint64_t c = r >= kBase;
    quotient = q + c;
    return r - (kBase & (0 - c));
}

// (hi * 2^64 + lo) / d for hi < d, so that the quotient fits 64 bits: one hardware division where
// there is one, instead of the library's general 128-bit division.
inline uint64_t Divide(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& remainder)
{
#if defined(__x86_64__)
    uint64_t q;
    __asm__("divq %4" : "=a"(q), "=d"(remainder) : "a"(lo), "d"(hi), "rm"(d));
    return q;
#else
    Wide n = (static_cast<Wide>(hi) << 64) | lo;
    remainder = static_cast<uint64_t>(n % d);
    return static_cast<uint64_t>(n / d);
#endif
}

// Eight digits (n < 10^8) as eight ASCII bytes in one word, most significant first: split into
// halves of four, pairs and single digits in parallel lanes, so no division and no table.
[[gnu::always_inline]] inline uint64_t EightDigits(uint32_t n)
{
    uint64_t merged = (n / 10000u) | (static_cast<uint64_t>(n % 10000u) << 32);
    uint64_t hundreds = ((merged * 10486u) >> 20) & ((0x7Full << 32) | 0x7Full);
    uint64_t pairs = ((merged - 100u * hundreds) << 16) + hundreds;
    uint64_t tens = ((pairs * 103u) >> 10) & 0x000F000F000F000Full;
    uint64_t digits = tens + ((pairs - 10u * tens) << 8);
    return digits + 0x3030303030303030ull;
}

// The last k (1 to 8) digits of an EightDigits word, stored with fixed-size stores only: a
// variable-length copy right after the word's own stores would stall store forwarding.
[[gnu::always_inline]] inline void StoreTail(char* out, uint64_t word, int k)
{
    if (k == 8)
    {
        std::memcpy(out, &word, 8);
        return;
    }
    word >>= 8 * (8 - k);
    if (k & 4)
    {
        auto four = static_cast<uint32_t>(word);
        std::memcpy(out, &four, 4);
        out += 4;
        word >>= 32;
    }
    if (k & 2)
    {
        auto two = static_cast<uint16_t>(word);
        std::memcpy(out, &two, 2);
        out += 2;
        word >>= 16;
    }
    if (k & 1)
    {
        *out = static_cast<char>(word);
    }
}

[[gnu::always_inline]] inline void StoreEight(char* out, uint32_t v)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        uint64_t eight = EightDigits(v);
        std::memcpy(out, &eight, 8);
    }
    else
    {
        for (int i = 7; i >= 0; --i)
        {
            out[i] = static_cast<char>('0' + v % 10u);
            v /= 10u;
        }
    }
}

// The k low digits of v < 10^k (1 <= k <= 8).
[[gnu::always_inline]] inline void StoreDigits(char* out, uint32_t v, int k)
{
    // One or two digits are cheaper on their own than through the word.
    if (k <= 2)
    {
        if (k == 2)
        {
            out[0] = static_cast<char>('0' + v / 10u);
            out[1] = static_cast<char>('0' + v % 10u);
        }
        else
        {
            out[0] = static_cast<char>('0' + v);
        }
        return;
    }
    if constexpr (std::endian::native == std::endian::little)
    {
        StoreTail(out, EightDigits(v), k);
    }
    else
    {
        for (int i = k - 1; i >= 0; --i)
        {
            out[i] = static_cast<char>('0' + v % 10u);
            v /= 10u;
        }
    }
}

[[gnu::always_inline]] inline int DigitsOf(uint64_t v)
{
    // Bit length times log10(2) is the digit count or one less.
    int estimate = ((64 - std::countl_zero(v | 1)) * 1233) >> 12;
    return estimate + (v >= DecimalLimbs::Pow10[estimate] ? 1 : 0);
}

bool AreDigits(const char* s, size_t len)
{
    unsigned bad = 0;
    for (size_t i = 0; i < len; ++i)
    {
        bad |= static_cast<unsigned char>(s[i] - '0') > 9u ? 1u : 0u;
    }
    return bad == 0;
}

// Eight bytes are digits when none is below '0' nor above '9' (each lane checked for a borrow or
// a carry into its top bit).
[[gnu::always_inline]] inline uint64_t OutsideDigits(const char* s)
{
    uint64_t v;
    std::memcpy(&v, s, 8);
    return ((v - 0x3030303030303030ull) | (v + 0x4646464646464646ull)) & 0x8080808080808080ull;
}

[[gnu::always_inline]] inline bool AreEighteenDigits(const char* s)
{
    return (OutsideDigits(s) | OutsideDigits(s + 8)) == 0 && static_cast<unsigned char>(s[16] - '0') <= 9u &&
           static_cast<unsigned char>(s[17] - '0') <= 9u;
}

// Eight digits at once through SWAR lanes (the first character is the most significant and sits
// in the low byte on a little-endian machine). Only the low nibble of each byte counts, so zero
// bytes read as leading zeros.
[[gnu::always_inline]] inline uint64_t EightFromWord(uint64_t v)
{
    v = ((v & 0x0F0F0F0F0F0F0F0Full) * 2561u) >> 8;
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601u) >> 16;
    v = ((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
    return v;
}

uint64_t ReadScalar(const char* s, size_t len)
{
    uint64_t v = 0;
    for (size_t i = 0; i < len; ++i)
    {
        v = v * 10u + static_cast<uint64_t>(s[i] - '0');
    }
    return v;
}

[[gnu::always_inline]] inline uint64_t ReadEight(const char* s)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        uint64_t v;
        std::memcpy(&v, s, 8);
        return EightFromWord(v);
    }
    else
    {
        return ReadScalar(s, 8);
    }
}

[[gnu::always_inline]] inline uint64_t ReadEighteen(const char* s)
{
    uint64_t twoDigits = static_cast<uint64_t>(s[0] - '0') * 10u + static_cast<uint64_t>(s[1] - '0');
    return (twoDigits * 100'000'000u + ReadEight(s + 2)) * 100'000'000u + ReadEight(s + 10);
}

// The first h (0 to 7) digits at s, where 8 bytes can be read: one load, shifted so that the
// digits sit where a zero-padded eight-digit number has them. Only those h bytes are checked; a
// lane's borrow or carry moves only toward later bytes, so they cannot disturb the check.
[[gnu::always_inline]] inline bool ReadHead(const char* s, size_t h, uint64_t& value)
{
    // One or two digits are cheaper on their own than through the word.
    if (h <= 2)
    {
        value = ReadScalar(s, h);
        return AreDigits(s, h);
    }
    uint64_t word;
    std::memcpy(&word, s, 8);
    value = EightFromWord(word << (8 * (8 - h)));
    return (OutsideDigits(s) & (~0ull >> (8 * (8 - h)))) == 0;
}

// The k (1 to 17) digits of the top limb at s, with `readable` bytes readable from s on.
[[gnu::always_inline]] inline bool ReadTop(const char* s, size_t k, size_t readable, uint64_t& value)
{
    if (std::endian::native != std::endian::little || readable < 8)
    {
        value = ReadScalar(s, k);
        return AreDigits(s, k);
    }
    if (k <= 8)
    {
        if (k == 8)
        {
            value = ReadEight(s);
            return OutsideDigits(s) == 0;
        }
        return ReadHead(s, k, value);
    }
    if (k <= 16)
    {
        size_t h = k - 8;
        uint64_t head;
        bool valid = h == 8 ? (head = ReadEight(s), OutsideDigits(s) == 0) : ReadHead(s, h, head);
        value = head * 100'000'000u + ReadEight(s + h);
        return valid && OutsideDigits(s + h) == 0;
    }
    value = (static_cast<uint64_t>(s[0] - '0') * 100'000'000u + ReadEight(s + 1)) * 100'000'000u +
            ReadEight(s + 9);
    return static_cast<unsigned char>(s[0] - '0') <= 9u && (OutsideDigits(s + 1) | OutsideDigits(s + 9)) == 0;
}

// Scratch space that lives on the stack for the sizes the game uses.
template <typename T, size_t N> class Scratch
{
  public:
    explicit Scratch(size_t n) : m_heap(n > N ? std::make_unique<T[]>(n) : nullptr) {}
    T* Data() { return m_heap ? m_heap.get() : m_stack; }

  private:
    T m_stack[N];
    std::unique_ptr<T[]> m_heap;
};

// r = a * m (m < kBase); r has room for n + 1 limbs and may alias a. Returns the size. Each product
// is split on its own and only the small carries run from limb to limb, so the splits overlap.
size_t MulSmall(const Limb* a, size_t n, Limb m, Limb* r)
{
    Limb high = 0;
    for (size_t i = 0; i < n; ++i)
    {
        Limb nextHigh;
        Limb s = DivModProduct(static_cast<Wide>(a[i]) * m, nextHigh) + high;
        Limb c = static_cast<Limb>(s >= kBase);
        r[i] = s - (kBase & (0 - c));
        high = nextHigh + c;
    }
    r[n] = high;
    return Normalized(r, n + 1);
}

// Division by one limb through its precomputed binary inverse (Moller and Granlund's division of
// two words by one): one hardware division to set up instead of one per limb.
class ShortDivisor
{
  public:
    explicit ShortDivisor(uint64_t d) : m_shift(std::countl_zero(d)), m_divisor(d << m_shift)
    {
        uint64_t unused;
        m_inverse = Divide(~m_divisor, ~uint64_t{0}, m_divisor, unused);
    }

    // n / d for n < d * 2^64.
    uint64_t Quotient(Wide n, uint64_t& remainder) const
    {
        Wide shifted = n << m_shift;
        auto u1 = static_cast<uint64_t>(shifted >> 64);
        auto u0 = static_cast<uint64_t>(shifted);
        Wide q = static_cast<Wide>(m_inverse) * u1 + shifted;
        auto q1 = static_cast<uint64_t>(q >> 64) + 1;
        uint64_t r = u0 - q1 * m_divisor;
        if (r > static_cast<uint64_t>(q))
        {
            --q1;
            r += m_divisor;
        }
        if (r >= m_divisor)
        {
            ++q1;
            r -= m_divisor;
        }
        remainder = r >> m_shift;
        return q1;
    }

  private:
    int m_shift;
    uint64_t m_divisor;
    uint64_t m_inverse;
};

// q = a / d (0 < d < kBase); q may alias a or be null. Returns the remainder.
Limb DivSmall(const Limb* a, size_t n, Limb d, Limb* q)
{
    // The inverse costs a hardware division of its own, so it pays from four limbs on.
    if (n < 4)
    {
        uint64_t rem = 0;
        for (size_t i = n; i-- > 0;)
        {
            Wide cur = static_cast<Wide>(rem) * kBase + a[i];
            uint64_t qi = Divide(static_cast<uint64_t>(cur >> 64), static_cast<uint64_t>(cur), d, rem);
            if (q)
            {
                q[i] = qi;
            }
        }
        return rem;
    }
    ShortDivisor divisor(d);
    uint64_t rem = 0;
    for (size_t i = n; i-- > 0;)
    {
        // rem < d, so the quotient limb is below the base.
        uint64_t qi = divisor.Quotient(static_cast<Wide>(rem) * kBase + a[i], rem);
        if (q)
        {
            q[i] = qi;
        }
    }
    return rem;
}

// Division by a two-limb divisor, which fits 128 bits: the divisor is shifted until its top bit
// is set, and each quotient limb is a division of three binary words by two through a precomputed
// inverse (Moller and Granlund), with no scaling of the dividend and no hardware division per limb.
class TwoLimbDivisor
{
  public:
    explicit TwoLimbDivisor(const Limb* b)
    {
        Wide d = static_cast<Wide>(b[1]) * kBase + b[0];
        m_plain = d;
        auto high = static_cast<uint64_t>(d >> 64);
        m_shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(d));
        m_divisor = d << m_shift;
        uint64_t d1 = High();
        uint64_t d0 = Low();
        uint64_t unused;
        uint64_t v = Divide(~d1, ~uint64_t{0}, d1, unused);
        // The inverse of the top word, adjusted for the low word.
        uint64_t p = d1 * v + d0;
        if (p < d0)
        {
            --v;
            if (p >= d1)
            {
                --v;
                p -= d1;
            }
            p -= d1;
        }
        Wide t = static_cast<Wide>(d0) * v;
        auto t1 = static_cast<uint64_t>(t >> 64);
        auto t0 = static_cast<uint64_t>(t);
        p += t1;
        if (p < t1)
        {
            --v;
            if (p > d1 || (p == d1 && t0 >= d0))
            {
                --v;
            }
        }
        m_inverse = v;
    }

    // q = a / b, a % b into rem (two limbs) for an >= 2; q has room for an - 1 limbs. Returns the
    // size of q.
    size_t DivMod(const Limb* a, size_t an, Limb* q, Limb* rem, size_t* remn) const
    {
        // The running remainder, shifted like the divisor; the top limb is below the divisor.
        Wide r = static_cast<Wide>(a[an - 1]) << m_shift;
        for (size_t j = an - 1; j-- > 0;)
        {
            q[j] = Step(r, a[j]);
        }
        if (rem)
        {
            rem[0] = DivModProduct(r >> m_shift, rem[1]);
            *remn = Normalized(rem, 2);
        }
        return Normalized(q, an - 1);
    }

    // floor((u2 * kBase^2 + u1 * kBase + u0) / divisor), at most kBase - 1, for u2 * kBase + u1 at
    // most the divisor.
    uint64_t Estimate(Limb u2, Limb u1, Limb u0) const
    {
        Wide top = static_cast<Wide>(u2) * kBase + u1;
        if (top >= m_plain)
        {
            return kBase - 1;
        }
        Wide r = top << m_shift;
        return Step(r, u0);
    }

  private:
    uint64_t High() const { return static_cast<uint64_t>(m_divisor >> 64); }

    // (r * kBase + (limb << shift)) / divisor, r < divisor, with the remainder back into r.
    uint64_t Step(Wide& r, Limb limb) const
    {
        // The numerator in three words; below divisor * 2^64.
        Wide low = static_cast<Wide>(static_cast<uint64_t>(r)) * kBase;
        Wide high = static_cast<Wide>(static_cast<uint64_t>(r >> 64)) * kBase;
        Wide shifted = static_cast<Wide>(limb) << m_shift;
        Wide sum0 = static_cast<Wide>(static_cast<uint64_t>(low)) + static_cast<uint64_t>(shifted);
        Wide middle =
            (low >> 64) + static_cast<uint64_t>(high) + (sum0 >> 64) + static_cast<uint64_t>(shifted >> 64);
        Wide top = (high >> 64) + (middle >> 64);
        return Divide3By2(static_cast<uint64_t>(top), static_cast<uint64_t>(middle),
                          static_cast<uint64_t>(sum0), r);
    }
    uint64_t Low() const { return static_cast<uint64_t>(m_divisor); }

    // (n2 n1 n0) / divisor for (n2 n1) < divisor; the remainder goes to r.
    uint64_t Divide3By2(uint64_t n2, uint64_t n1, uint64_t n0, Wide& r) const
    {
        uint64_t d1 = High();
        Wide qq = static_cast<Wide>(n2) * m_inverse + ((static_cast<Wide>(n2) << 64) | n1);
        auto q = static_cast<uint64_t>(qq >> 64);
        auto q0 = static_cast<uint64_t>(qq);
        uint64_t r1 = n1 - d1 * q;
        Wide rest = ((static_cast<Wide>(r1) << 64) | n0) - m_divisor - static_cast<Wide>(Low()) * q;
        ++q;
        if (static_cast<uint64_t>(rest >> 64) >= q0)
        {
            --q;
            rest += m_divisor;
        }
        if (rest >= m_divisor)
        {
            ++q;
            rest -= m_divisor;
        }
        r = rest;
        return q;
    }

    int m_shift;
    Wide m_plain;
    Wide m_divisor;
    uint64_t m_inverse;
};

// Column by column: a column of at most kColumnRows products (< 10^36 each) stays below 2^123,
// which DivModBase needs, so each output limb needs one reduction and no scratch. The columns are
// split on their own, and only the split's high part (below kColumnRows * 10^18) is carried on.
constexpr size_t kColumnRows = 8;
static_assert(static_cast<double>(kColumnRows) * 1e36 < 1.0633823966279327e37);
static_assert(static_cast<double>(kColumnRows + 1) * 1e18 < 1.8446744073709552e19);

// r[0 .. an+bn) = a * b for 1 <= bn <= kColumnRows, bn <= an.
void MulColumns(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r)
{
    size_t rn = an + bn;
    Limb carry = 0;
    for (size_t k = 0; k + 1 < rn; ++k)
    {
        Wide column = carry;
        size_t iFirst = k < bn ? 0 : k - bn + 1;
        size_t iLast = k < an ? k : an - 1;
        for (size_t i = iFirst; i <= iLast; ++i)
        {
            column += static_cast<Wide>(a[i]) * b[k - i];
        }
        r[k] = DivModBase(column, carry);
    }
    r[rn - 1] = carry;
}

// MulColumns for sizes known at compile time: the game's factors are a few limbs long, and at that
// size the loop bookkeeping costs as much as the products.
template <size_t AN, size_t BN> void MulColumnsFixed(const Limb* a, const Limb* b, Limb* r)
{
    Limb carry = 0;
    // Unrolled whole, every column's bounds are constants.
#pragma GCC unroll 16
    for (size_t k = 0; k + 1 < AN + BN; ++k)
    {
        Wide column = carry;
        size_t iFirst = k < BN ? 0 : k - BN + 1;
        size_t iLast = k < AN ? k : AN - 1;
#pragma GCC unroll 8
        for (size_t i = iFirst; i <= iLast; ++i)
        {
            column += static_cast<Wide>(a[i]) * b[k - i];
        }
        // The outer columns hold one product and the carry, for which one correction does.
        r[k] = iFirst == iLast ? DivModProduct(column, carry) : DivModBase(column, carry);
    }
    r[AN + BN - 1] = carry;
}

using FixedMul = void (*)(const Limb*, const Limb*, Limb*);
constexpr size_t kFixedLimbs = 4;
// By [an][bn] for 2 <= bn <= an <= kFixedLimbs.
constexpr FixedMul kFixedMul[kFixedLimbs + 1][kFixedLimbs + 1] = {
    {},
    {},
    {nullptr, nullptr, MulColumnsFixed<2, 2>},
    {nullptr, nullptr, MulColumnsFixed<3, 2>, MulColumnsFixed<3, 3>},
    {nullptr, nullptr, MulColumnsFixed<4, 2>, MulColumnsFixed<4, 3>, MulColumnsFixed<4, 4>},
};

} // namespace

size_t DecimalLimbs::Mul(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r)
{
    if (an == 0 || bn == 0)
    {
        return 0;
    }
    if (an < bn)
    {
        std::swap(a, b);
        std::swap(an, bn);
    }
    if (bn == 1)
    {
        return MulSmall(a, an, b[0], r);
    }
    if (an <= kFixedLimbs)
    {
        kFixedMul[an][bn](a, b, r);
        return Normalized(r, an + bn);
    }
    if (bn <= kColumnRows)
    {
        MulColumns(a, an, b, bn, r);
        return Normalized(r, an + bn);
    }
    // Longer factors in bands of kColumnRows limbs of b, each added in at its offset.
    size_t rn = an + bn;
    std::memset(r, 0, rn * sizeof(Limb));
    Scratch<Limb, 64> scratch(an + kColumnRows);
    Limb* band = scratch.Data();
    for (size_t j = 0; j < bn; j += kColumnRows)
    {
        size_t width = std::min(kColumnRows, bn - j);
        MulColumns(a, an, b + j, width, band);
        // r[j ..] += band; what lies above the band is still zero, so the carry stops there.
        Limb carry = 0;
        size_t i = 0;
        for (; i < an + width; ++i)
        {
            Limb s = r[j + i] + band[i] + carry;
            carry = static_cast<Limb>(s >= kBase);
            r[j + i] = s - (kBase & (0 - carry));
        }
        for (; carry != 0; ++i)
        {
            Limb s = r[j + i] + carry;
            carry = static_cast<Limb>(s >= kBase);
            r[j + i] = s - (kBase & (0 - carry));
        }
    }
    return Normalized(r, rn);
}

void DecimalLimbs::DivMod(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* q, size_t* qn, Limb* rem,
                          size_t* remn)
{
    assert(bn > 0);
    if (Compare(a, an, b, bn) < 0)
    {
        if (qn)
        {
            *qn = 0;
        }
        if (rem)
        {
            std::memcpy(rem, a, an * sizeof(Limb));
            *remn = an;
        }
        return;
    }
    if (bn == 2)
    {
        TwoLimbDivisor divisor(b);
        Scratch<Limb, 40> quotient(q ? 0 : an);
        size_t n = divisor.DivMod(a, an, q ? q : quotient.Data(), rem, remn);
        if (qn)
        {
            *qn = n;
        }
        return;
    }
    if (bn == 1)
    {
        Limb r = DivSmall(a, an, b[0], q);
        if (q)
        {
            *qn = Normalized(q, an);
        }
        if (rem)
        {
            rem[0] = r;
            *remn = r ? 1 : 0;
        }
        return;
    }
    // Long division with quotient limbs estimated from the top limbs (Knuth's algorithm D). The
    // estimate is the exact quotient of the partial remainder's top three limbs by the divisor's
    // top two; as the divisor's top limb is at least 1, those two limbs are at least kBase, so the
    // estimate is never too small and at most one too large, without scaling either operand.
    const TwoLimbDivisor top(b + bn - 2);
    Scratch<Limb, 40> uScratch(an + 1);
    Limb* u = uScratch.Data();
    std::memcpy(u, a, an * sizeof(Limb));
    u[an] = 0;
    for (size_t j = an - bn + 1; j-- > 0;)
    {
        uint64_t qhat = top.Estimate(u[j + bn], u[j + bn - 1], u[j + bn - 2]);
        // u[j .. j+bn] -= qhat * b, the products split on their own as in MulSmall.
        Limb carry = 0;
        Limb borrow = 0;
        for (size_t i = 0; i < bn; ++i)
        {
            Limb high;
            Limb low = DivModProduct(static_cast<Wide>(qhat) * b[i], high) + carry;
            Limb c = static_cast<Limb>(low >= kBase);
            low -= kBase & (0 - c);
            carry = high + c;
            Limb d = u[i + j] - low - borrow;
            borrow = d >> 63;
            u[i + j] = d + (kBase & (0 - borrow));
        }
        Limb uTop = u[j + bn] - carry - borrow;
        if (uTop >> 63)
        {
            // The estimate was one too large: add the divisor back once.
            --qhat;
            Limb c = 0;
            for (size_t i = 0; i < bn; ++i)
            {
                Limb s = u[i + j] + b[i] + c;
                c = static_cast<Limb>(s >= kBase);
                u[i + j] = s - (kBase & (0 - c));
            }
            uTop += c;
            assert(uTop == 0);
        }
        u[j + bn] = uTop;
        if (q)
        {
            q[j] = qhat;
        }
    }
    if (q)
    {
        *qn = Normalized(q, an - bn + 1);
    }
    if (rem)
    {
        std::memcpy(rem, u, bn * sizeof(Limb));
        *remn = Normalized(rem, bn);
    }
}

size_t DecimalLimbs::DigitCount(const Limb* a, size_t n)
{
    if (n == 0)
    {
        return 1;
    }
    return (n - 1) * kDigits + static_cast<size_t>(DigitsOf(a[n - 1]));
}

void DecimalLimbs::WriteLimb(Limb v, char* out)
{
    auto head = static_cast<uint32_t>(v / DecimalLimbs::Pow10[16]);
    uint64_t rest = v % DecimalLimbs::Pow10[16];
    out[0] = static_cast<char>('0' + head / 10u);
    out[1] = static_cast<char>('0' + head % 10u);
    StoreEight(out + 2, static_cast<uint32_t>(rest / 100'000'000u));
    StoreEight(out + 10, static_cast<uint32_t>(rest % 100'000'000u));
}

void DecimalLimbs::WriteDigits(const Limb* a, size_t n, char* out)
{
    if (n == 0)
    {
        *out = '0';
        return;
    }
    // The top limb without its leading zeros.
    Limb top = a[n - 1];
    int topDigits = DigitsOf(top);
    if (topDigits <= 8)
    {
        StoreDigits(out, static_cast<uint32_t>(top), topDigits);
    }
    else if (topDigits <= 16)
    {
        StoreDigits(out, static_cast<uint32_t>(top / 100'000'000u), topDigits - 8);
        StoreEight(out + topDigits - 8, static_cast<uint32_t>(top % 100'000'000u));
    }
    else
    {
        auto head = static_cast<uint32_t>(top / DecimalLimbs::Pow10[16]);
        uint64_t rest = top % DecimalLimbs::Pow10[16];
        StoreDigits(out, head, topDigits - 16);
        StoreEight(out + topDigits - 16, static_cast<uint32_t>(rest / 100'000'000u));
        StoreEight(out + topDigits - 8, static_cast<uint32_t>(rest % 100'000'000u));
    }
    out += topDigits;
    for (size_t i = n - 1; i-- > 0;)
    {
        WriteLimb(a[i], out);
        out += kDigits;
    }
}

void DecimalLimbs::WriteText(const Limb* a, size_t n, bool negative, std::string& out)
{
    size_t length = DigitCount(a, n) + (negative ? 1 : 0);
    // A value rewritten in place (a running total) mostly keeps its length.
    if (out.size() != length)
    {
        out.resize(length);
    }
    char* p = out.data();
    if (negative)
    {
        *p++ = '-';
    }
    WriteDigits(a, n, p);
}

bool DecimalLimbs::ReadDigits(const char* digits, size_t len, Limb* out, size_t* size)
{
    // The offending bits and the top limb stay in registers: reading either back from memory
    // right after writing it would lengthen the chain that every parse waits on.
    uint64_t outside = 0;
    size_t n = 0;
    Limb top = 0;
    const char* end = digits + len;
    while (static_cast<size_t>(end - digits) >= static_cast<size_t>(kDigits))
    {
        end -= kDigits;
        outside |= AreEighteenDigits(end) ? 0 : 1;
        top = ReadEighteen(end);
        out[n++] = top;
    }
    if (end > digits)
    {
        outside |= ReadTop(digits, static_cast<size_t>(end - digits), len, top) ? 0 : 1;
        out[n++] = top;
    }
    *size = top != 0 ? n : Normalized(out, n);
    return outside == 0;
}

bool DecimalLimbs::ParseInteger(std::string_view text, Limb* out, size_t* size, bool* negative)
{
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    *size = 0;
    *negative = false;
    size_t b = 0;
    size_t e = text.size();
    while (b < e && isSpace(text[b]))
    {
        ++b;
    }
    while (e > b && isSpace(text[e - 1]))
    {
        --e;
    }
    if (b == e)
    {
        return true;
    }
    if (text[b] == '+' || text[b] == '-')
    {
        *negative = text[b] == '-';
        ++b;
        if (b == e)
        {
            return false;
        }
    }
    while (b < e && text[b] == '0')
    {
        ++b;
    }
    return ReadDigits(text.data() + b, e - b, out, size);
}

} // namespace Com::Orvane::Core::Utils
