#include "game/numbers/DecimalLimbs.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <memory>

namespace Com::Orvane::Core::Utils {

namespace {

using Limb = DecimalLimbs::Limb;
constexpr uint64_t kBase = DecimalLimbs::kBase;

size_t Normalized(const Limb* r, size_t n)
{
    while (n > 0 && r[n - 1] == 0)
    {
        --n;
    }
    return n;
}

// Eight digits (n < 10^8) as eight ASCII bytes in one word, most significant first: split into
// halves of four, pairs and single digits in parallel lanes, so no division and no table.
uint64_t EightDigits(uint32_t n)
{
    uint64_t merged = (n / 10000u) | (static_cast<uint64_t>(n % 10000u) << 32);
    uint64_t hundreds = ((merged * 10486u) >> 20) & ((0x7Full << 32) | 0x7Full);
    uint64_t pairs = ((merged - 100u * hundreds) << 16) + hundreds;
    uint64_t tens = ((pairs * 103u) >> 10) & 0x000F000F000F000Full;
    uint64_t digits = tens + ((pairs - 10u * tens) << 8);
    return digits + 0x3030303030303030ull;
}

// Nine digits with leading zeros.
void WriteNine(char* out, uint32_t v)
{
    out[0] = static_cast<char>('0' + v / 100'000'000u);
    if constexpr (std::endian::native == std::endian::little)
    {
        uint64_t eight = EightDigits(v % 100'000'000u);
        std::memcpy(out + 1, &eight, 8);
    }
    else
    {
        uint32_t lo = v % 100'000'000u;
        for (int i = 8; i >= 1; --i)
        {
            out[i] = static_cast<char>('0' + lo % 10u);
            lo /= 10u;
        }
    }
}

int DigitsOf(uint32_t v)
{
    int d = 1;
    for (uint32_t p = 10; d < 10 && v >= p; p *= 10)
    {
        ++d;
    }
    return d;
}

uint32_t ReadScalar(const char* s, size_t len)
{
    uint32_t v = 0;
    for (size_t i = 0; i < len; ++i)
    {
        v = v * 10u + static_cast<uint32_t>(s[i] - '0');
    }
    return v;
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
bool AreNineDigits(const char* s)
{
    uint64_t v;
    std::memcpy(&v, s, 8);
    uint64_t outside = (v - 0x3030303030303030ull) | (v + 0x4646464646464646ull);
    return (outside & 0x8080808080808080ull) == 0 && static_cast<unsigned char>(s[8] - '0') <= 9u;
}

// Nine digits at once: eight through SWAR lanes (the first character is the most significant and
// sits in the low byte on a little-endian machine), then the ninth.
uint32_t ReadNine(const char* s)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        uint64_t v;
        std::memcpy(&v, s, 8);
        v = ((v & 0x0F0F0F0F0F0F0F0Full) * 2561u) >> 8;
        v = ((v & 0x00FF00FF00FF00FFull) * 6553601u) >> 16;
        v = ((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
        return static_cast<uint32_t>(v) * 10u + static_cast<uint32_t>(s[8] - '0');
    }
    else
    {
        return ReadScalar(s, 9);
    }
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

// r = a * m (m < kBase); r has room for n + 1 limbs and may alias a. Returns the size.
size_t MulSmall(const Limb* a, size_t n, uint32_t m, Limb* r)
{
    uint64_t carry = 0;
    for (size_t i = 0; i < n; ++i)
    {
        uint64_t p = static_cast<uint64_t>(a[i]) * m + carry;
        r[i] = static_cast<Limb>(p % kBase);
        carry = p / kBase;
    }
    r[n] = static_cast<Limb>(carry);
    return Normalized(r, n + 1);
}

// q = a / d (0 < d < kBase); q may alias a or be null. Returns the remainder.
uint32_t DivSmall(const Limb* a, size_t n, uint32_t d, Limb* q)
{
    uint64_t rem = 0;
    for (size_t i = n; i-- > 0;)
    {
        uint64_t cur = rem * kBase + a[i];
        if (q)
        {
            q[i] = static_cast<Limb>(cur / d);
        }
        rem = cur % d;
    }
    return static_cast<uint32_t>(rem);
}

} // namespace

int DecimalLimbs::Compare(const Limb* a, size_t an, const Limb* b, size_t bn)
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

size_t DecimalLimbs::Add(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r)
{
    if (an < bn)
    {
        std::swap(a, b);
        std::swap(an, bn);
    }
    Limb carry = 0;
    size_t i = 0;
    // Carries are data, not branches: random digits would mispredict every other limb.
    for (; i < bn; ++i)
    {
        Limb s = a[i] + b[i] + carry;
        carry = static_cast<Limb>(s >= kBase);
        r[i] = s - (static_cast<Limb>(kBase) & (0u - carry));
    }
    for (; i < an; ++i)
    {
        Limb s = a[i] + carry;
        carry = static_cast<Limb>(s >= kBase);
        r[i] = s - (static_cast<Limb>(kBase) & (0u - carry));
    }
    r[an] = carry;
    return an + carry;
}

size_t DecimalLimbs::Sub(const Limb* a, size_t an, const Limb* b, size_t bn, Limb* r)
{
    assert(Compare(a, an, b, bn) >= 0);
    Limb borrow = 0;
    size_t i = 0;
    for (; i < bn; ++i)
    {
        Limb d = a[i] - b[i] - borrow;
        borrow = d >> 31;
        r[i] = d + (static_cast<Limb>(kBase) & (0u - borrow));
    }
    for (; i < an; ++i)
    {
        Limb d = a[i] - borrow;
        borrow = d >> 31;
        r[i] = d + (static_cast<Limb>(kBase) & (0u - borrow));
    }
    return Normalized(r, an);
}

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
    static_assert(16 * (kBase - 1) * (kBase - 1) <= UINT64_MAX - UINT64_MAX / kBase);
    if (bn <= 16)
    {
        // Column by column: a column of at most 16 products (< 10^18 each) and the carry fit in
        // 64 bits, so each output limb needs one reduction and no scratch space.
        size_t rn = an + bn;
        uint64_t carry = 0;
        for (size_t k = 0; k + 1 < rn; ++k)
        {
            uint64_t column = carry;
            size_t iFirst = k < bn ? 0 : k - bn + 1;
            size_t iLast = k < an ? k : an - 1;
            for (size_t i = iFirst; i <= iLast; ++i)
            {
                column += static_cast<uint64_t>(a[i]) * b[k - i];
            }
            r[k] = static_cast<Limb>(column % kBase);
            carry = column / kBase;
        }
        r[rn - 1] = static_cast<Limb>(carry);
        return Normalized(r, rn);
    }
    // Column sums in 64 bits, reduced to limbs every kRows rows: a limb (< 10^9) plus kRows
    // products (< 10^18 each) must stay below 2^64.
    constexpr size_t kRows = 18;
    static_assert((kBase - 1) * (kBase - 1) <= (UINT64_MAX - kBase) / kRows);
    size_t rn = an + bn;
    Scratch<uint64_t, 64> scratch(rn);
    uint64_t* t = scratch.Data();
    std::memset(t, 0, rn * sizeof(uint64_t));
    size_t pending = 0;
    for (size_t j = 0; j < bn; ++j)
    {
        uint64_t m = b[j];
        uint64_t* row = t + j;
        for (size_t i = 0; i < an; ++i)
        {
            row[i] += a[i] * m;
        }
        if (++pending == kRows && j + 1 < bn)
        {
            uint64_t carry = 0;
            for (size_t k = 0; k < rn; ++k)
            {
                uint64_t v = t[k] + carry;
                t[k] = v % kBase;
                carry = v / kBase;
            }
            pending = 0;
        }
    }
    uint64_t carry = 0;
    for (size_t k = 0; k < rn; ++k)
    {
        uint64_t v = t[k] + carry;
        r[k] = static_cast<Limb>(v % kBase);
        carry = v / kBase;
    }
    assert(carry == 0);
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
    if (bn == 1)
    {
        uint32_t r = DivSmall(a, an, b[0], q);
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
    // Long division with quotient limbs estimated from the top limbs (Knuth's algorithm D): scaling
    // both operands so that the divisor's top limb is at least kBase / 2 makes each estimate at
    // most two too large.
    uint32_t f = static_cast<uint32_t>(kBase / (static_cast<uint64_t>(b[bn - 1]) + 1));
    Scratch<Limb, 80> uScratch(an + 1);
    Scratch<Limb, 40> vScratch(bn + 1);
    Limb* u = uScratch.Data();
    Limb* v = vScratch.Data();
    {
        uint64_t carry = 0;
        for (size_t i = 0; i < an; ++i)
        {
            uint64_t p = static_cast<uint64_t>(a[i]) * f + carry;
            u[i] = static_cast<Limb>(p % kBase);
            carry = p / kBase;
        }
        u[an] = static_cast<Limb>(carry);
        carry = 0;
        for (size_t i = 0; i < bn; ++i)
        {
            uint64_t p = static_cast<uint64_t>(b[i]) * f + carry;
            v[i] = static_cast<Limb>(p % kBase);
            carry = p / kBase;
        }
        assert(carry == 0);
    }
    const uint64_t vTop = v[bn - 1];
    const uint64_t vNext = v[bn - 2];
    for (size_t j = an - bn + 1; j-- > 0;)
    {
        uint64_t num = static_cast<uint64_t>(u[j + bn]) * kBase + u[j + bn - 1];
        uint64_t qhat = num / vTop;
        uint64_t rhat = num % vTop;
        while (qhat >= kBase || qhat * vNext > rhat * kBase + u[j + bn - 2])
        {
            --qhat;
            rhat += vTop;
            if (rhat >= kBase)
            {
                break;
            }
        }
        // u[j .. j+bn] -= qhat * v
        uint64_t carry = 0;
        int64_t borrow = 0;
        for (size_t i = 0; i < bn; ++i)
        {
            uint64_t p = qhat * v[i] + carry;
            carry = p / kBase;
            int64_t t = static_cast<int64_t>(u[i + j]) - static_cast<int64_t>(p % kBase) - borrow;
            borrow = t < 0 ? 1 : 0;
            u[i + j] = static_cast<Limb>(t < 0 ? t + static_cast<int64_t>(kBase) : t);
        }
        int64_t top = static_cast<int64_t>(u[j + bn]) - static_cast<int64_t>(carry) - borrow;
        if (top < 0)
        {
            // The estimate was one too large: add the divisor back once.
            --qhat;
            Limb c = 0;
            for (size_t i = 0; i < bn; ++i)
            {
                Limb s = u[i + j] + v[i] + c;
                c = s >= kBase ? 1 : 0;
                u[i + j] = c ? s - static_cast<Limb>(kBase) : s;
            }
            top += c;
            assert(top == 0);
        }
        u[j + bn] = static_cast<Limb>(top);
        if (q)
        {
            q[j] = static_cast<Limb>(qhat);
        }
    }
    if (q)
    {
        *qn = Normalized(q, an - bn + 1);
    }
    if (rem)
    {
        DivSmall(u, bn, f, rem);
        *remn = Normalized(rem, bn);
    }
}

size_t DecimalLimbs::DigitCount(const Limb* a, size_t n)
{
    if (n == 0)
    {
        return 1;
    }
    return (n - 1) * kDigitsPerLimb + static_cast<size_t>(DigitsOf(a[n - 1]));
}

void DecimalLimbs::WriteDigits(const Limb* a, size_t n, char* out)
{
    if (n == 0)
    {
        *out = '0';
        return;
    }
    uint32_t top = a[n - 1];
    int topDigits = DigitsOf(top);
    for (int i = topDigits; i-- > 0;)
    {
        out[i] = static_cast<char>('0' + top % 10u);
        top /= 10u;
    }
    out += topDigits;
    for (size_t i = n - 1; i-- > 0;)
    {
        WriteNine(out, a[i]);
        out += kDigitsPerLimb;
    }
}

bool DecimalLimbs::ReadDigits(const char* digits, size_t len, Limb* out, size_t* size)
{
    size_t n = 0;
    bool valid = true;
    const char* end = digits + len;
    while (static_cast<size_t>(end - digits) >= static_cast<size_t>(kDigitsPerLimb))
    {
        end -= kDigitsPerLimb;
        valid &= AreNineDigits(end);
        out[n++] = ReadNine(end);
    }
    if (end > digits)
    {
        auto rest = static_cast<size_t>(end - digits);
        valid &= AreDigits(digits, rest);
        out[n++] = ReadScalar(digits, rest);
    }
    *size = Normalized(out, n);
    return valid;
}

} // namespace Com::Orvane::Core::Utils
