/*
 * Stores, converts and computes whole numbers held as limbs of eighteen digits, lowest limb first.
 * Texts and floats enter through Parse, results are written into limbs obtained from Prepare, and
 * Body produces the decimal text on demand. Long values live in heap blocks that Grow takes from a
 * per-thread cache and FreeHeap returns to it. Two rules hold the methods together: zero has no
 * limbs and no negative flag, and kHasText is set only while m_text matches the limbs. Code that
 * changes limbs or sign must therefore clear that flag or update the text.
 */
#include "game/numbers/AlphasInt.h"

#include "game/numbers/AlphasFloat.h"
#include "game/numbers/NumbersLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Com::Orvane::Core::Utils {

AlphasInt::AlphasInt(const AlphasInt& other) : m_size(other.m_size), m_flags(other.m_flags)
{
    CopyLimbs(other);
    // Without the flag, the other value's m_text may be left over from an earlier number, so it is
    // not copied.
    if ((m_flags & kHasText) != 0)
    {
        m_text = other.m_text;
    }
}

AlphasInt& AlphasInt::operator=(const AlphasInt& other)
{
    // Copying onto itself has to stop here, because CopyLimbs may release the block it is about to
    // read when the target needs more room.
    if (this != &other)
    {
        CopyLimbs(other);
        m_size = other.m_size;
        m_flags = other.m_flags;
        if ((m_flags & kHasText) != 0)
        {
            m_text = other.m_text;
        }
    }
    return *this;
}

// Copies limbs only; the caller has to set m_size and m_flags to match.
void AlphasInt::CopyLimbs(const AlphasInt& other)
{
    std::memcpy(Prepare(other.m_size), other.Data(), other.m_size * sizeof(Limb));
}

// Freed limb blocks wait here for the next long result, so that operations on values past the
// inline size do not go to the allocator each time. Plain data, so the thread-local needs no guard;
// blocks still cached when a thread ends are left to the process.
namespace {

// Entries 0 to count - 1 are in use, and each capacity belongs to the block at the same index.
// Blocks above kLargestCached limbs are not kept, which bounds the memory held back.
struct LimbBlockCache
{
    static constexpr int kSlots = 8;
    static constexpr uint32_t kLargestCached = 4096;
    AlphasInt::Limb* blocks[kSlots];
    uint32_t capacities[kSlots];
    int count;
};
thread_local LimbBlockCache t_limbBlocks;

} // namespace

AlphasInt::Limb* AlphasInt::Grow(size_t n)
{
    // The old block goes back first. It cannot be picked again below, as Prepare calls this only
    // when its capacity is too small.
    ReleaseHeap();
    // Whole groups of eight limbs, so that one cached block serves results of nearby sizes.
    auto capacity = static_cast<uint32_t>((n + 7) & ~size_t{7});
    LimbBlockCache& cache = t_limbBlocks;
    for (int i = 0; i < cache.count; ++i)
    {
        // The upper limit keeps a short value from tying up a very large block: a request for 16
        // accepts capacities from 16 to 32.
        if (cache.capacities[i] >= capacity && cache.capacities[i] <= 2 * capacity)
        {
            m_heap = cache.blocks[i];
            m_capacity = cache.capacities[i];
            --cache.count;
            // The last entry fills the gap, so the used slots stay contiguous; their order does
            // not matter.
            cache.blocks[i] = cache.blocks[cache.count];
            cache.capacities[i] = cache.capacities[cache.count];
            return m_heap;
        }
    }
    m_heap = new Limb[capacity];
    m_capacity = capacity;
    return m_heap;
}

const AlphasInt& AlphasInt::Zero()
{
    // The text is written once here, so the shared value is never written to afterwards.
    static const AlphasInt zero = [] {
        AlphasInt z;
        z.Body();
        return z;
    }();
    return zero;
}

const std::string& AlphasInt::Body() const
{
    if ((m_flags & kHasText) == 0)
    {
        DecimalLimbs::WriteText(Data(), m_size, Negative(), m_text);
        m_flags |= kHasText;
    }
    return m_text;
}

// Relies on the checks in the move assignment: this value has text, the other has none, and both
// have the same sign and the same number of limbs, more than one. An equal top limb then means
// that the text keeps its length and its leading digits.
bool AlphasInt::TakePatchingText(AlphasInt& other) noexcept
{
    const Limb* from = other.Data();
    Limb* to = Data();
    uint32_t top = m_size - 1;
    if (from[top] != to[top])
    {
        return false;
    }
    // Everything below the top limb is eighteen digits wide, so a changed limb's digits sit at a
    // fixed place from the end of the text.
    char* end = m_text.data() + m_text.size();
    uint32_t changed = top;
    // Skips equal limbs from the top down. With three limbs of which only the lowest differs,
    // changed drops from 2 to 1, and just the last eighteen characters are rewritten.
    while (changed > 0 && from[changed - 1] == to[changed - 1])
    {
        --changed;
    }
    for (uint32_t i = 0; i < changed; ++i)
    {
        DecimalLimbs::WriteLimb(from[i], end - (i + 1) * DecimalLimbs::kDigitsPerLimb);
    }
    // Must follow the comparison and the rewriting, because it replaces the limbs they read. This
    // value's size and flags already fit, and the other is left as zero.
    TakeLimbs(other);
    other.m_size = 0;
    other.m_flags = 0;
    return true;
}

int AlphasInt::operator[](int64_t i) const
{
    int64_t length = Length();
    if (i < 0 || i >= length)
    {
        return 0;
    }
    // Limbs are stored from the right, so the index is turned round: the first digit of a 20-digit
    // number is 19 places from the right, in limb 1 at place 1, and dividing by 10 brings it to
    // the units.
    auto fromRight = static_cast<uint64_t>(length - 1 - i);
    Limb limb = Data()[fromRight / DecimalLimbs::kDigitsPerLimb];
    return static_cast<int>(limb / DecimalLimbs::Pow10[fromRight % DecimalLimbs::kDigitsPerLimb] % 10u);
}

// A 64-bit magnitude takes at most two limbs, so the inline space is enough: 18446744073709551615
// splits into 446744073709551615 and 18.
void AlphasInt::SetMagnitude(uint64_t magnitude, bool negative)
{
    Limb* out = Data();
    m_size = 0;
    while (magnitude != 0)
    {
        out[m_size++] = static_cast<Limb>(magnitude % DecimalLimbs::kBase);
        magnitude /= DecimalLimbs::kBase;
    }
    m_flags = negative && m_size != 0 ? kNegative : 0;
}

// Reached through ReleaseHeap, only when a block is held. Setting the capacity back to kInline
// makes Data() use the inline limbs again, so the block is not released twice; the old digits are
// gone.
void AlphasInt::FreeHeap() noexcept
{
    LimbBlockCache& cache = t_limbBlocks;
    if (cache.count < LimbBlockCache::kSlots && m_capacity <= LimbBlockCache::kLargestCached)
    {
        cache.blocks[cache.count] = m_heap;
        cache.capacities[cache.count] = m_capacity;
        ++cache.count;
    }
    else
    {
        delete[] m_heap;
    }
    m_capacity = kInline;
}

bool AlphasInt::Parse(std::string_view text)
{
    // Clearing both first makes the value zero if parsing fails and drops the claim on any cached
    // text.
    m_size = 0;
    m_flags = 0;
    if (text.empty())
    {
        return true;
    }
    size_t size = 0;
    bool negative = false;
    // The text length is an upper bound for the digits, as sign and white space count too, so the
    // prepared room is sufficient.
    if (!DecimalLimbs::ParseInteger(text, Prepare(DecimalLimbs::LimbsForDigits(text.size())), &size,
                                    &negative))
    {
        return false;
    }
    m_size = static_cast<uint32_t>(size);
    // "-0" yields no limbs and so gets no sign.
    m_flags = negative && m_size != 0 ? kNegative : 0;
    return true;
}

void AlphasInt::Assign(std::string_view text)
{
    if (!Parse(text))
    {
        NumbersLog::Rejected(text, "a decimal integer");
    }
}

void AlphasInt::AssignFloat(double value, bool single)
{
    if (!std::isfinite(value))
    {
        NumbersLog::Rejected(single ? std::to_string(static_cast<float>(value)) : std::to_string(value),
                             "a finite number");
        return;
    }
    // Shortest round-trip text in fixed notation: at most 309 integer digits for a double.
    char buffer[400];
    auto result = single ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value),
                                         std::chars_format::fixed)
                         : std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    // Cutting at the point truncates toward zero: 2.9 gives 2, and -0.5 leaves "-0", which reads
    // as 0. A text without a point is taken whole.
    Parse(text.substr(0, text.find('.')));
}

std::string AlphasInt::Trim(std::string_view text)
{
    return AlphasInt(text).Body();
}

bool AlphasInt::TryParse(std::string_view text, AlphasInt& out)
{
    return out.Parse(text);
}

AlphasInt AlphasInt::Absolute() const
{
    if (!Negative())
    {
        return *this;
    }
    // The limbs are copied without the flags, so the cached text with its "-" is not carried over.
    AlphasInt r;
    r.CopyLimbs(*this);
    r.m_size = m_size;
    return r;
}

AlphasFloat AlphasInt::ToComputeStringFloat() const
{
    return AlphasFloat(Body());
}

AlphasInt AlphasInt::operator-() const
{
    AlphasInt r;
    r.CopyLimbs(*this);
    r.m_size = m_size;
    // Text is left to be written anew since the sign changes, and zero stays unsigned.
    r.m_flags = !Negative() && m_size != 0 ? kNegative : 0;
    return r;
}

AlphasInt operator*(const AlphasInt& a, const AlphasInt& b)
{
    AlphasInt r;
    if (a.m_size == 0 || b.m_size == 0)
    {
        return r;
    }
    // A product never has more limbs than both factors together. Writing into a fresh value keeps
    // the operands intact, even when a and b are the same object.
    AlphasInt::Limb* out = r.Prepare(static_cast<size_t>(a.m_size) + b.m_size);
    r.m_size = static_cast<uint32_t>(DecimalLimbs::Mul(a.Data(), a.m_size, b.Data(), b.m_size, out));
    // No zero check is needed for the sign, because both factors are non-zero here.
    r.m_flags = a.Negative() != b.Negative() ? AlphasInt::kNegative : 0;
    return r;
}

// Either output may be null when only the other is wanted. Outputs must be distinct from a and b,
// since Prepare can discard their limbs before they are read. Division works on magnitudes and the
// signs are set afterwards.
void AlphasInt::DivMod(const AlphasInt& a, const AlphasInt& b, AlphasInt* q, AlphasInt* r)
{
    if (b.m_size == 0)
    {
        throw DivideByZeroError();
    }
    size_t qn = 0;
    size_t rn = 0;
    // The quotient can have one limb more than the difference in sizes: five limbs by two need up
    // to four.
    Limb* qd = q ? q->Prepare(a.m_size >= b.m_size ? a.m_size - b.m_size + 1 : 1) : nullptr;
    Limb* rd = r ? r->Prepare(std::max(a.m_size, b.m_size)) : nullptr;
    DecimalLimbs::DivMod(a.Data(), a.m_size, b.Data(), b.m_size, qd, &qn, rd, &rn);
    if (q)
    {
        q->m_size = static_cast<uint32_t>(qn);
        // Signs give truncation toward zero: -7 / 2 is -3 with remainder -1. The test of qn keeps
        // -1 / 2 a plain 0.
        q->m_flags = a.Negative() != b.Negative() && qn != 0 ? kNegative : 0;
    }
    if (r)
    {
        r->m_size = static_cast<uint32_t>(rn);
        r->m_flags = a.Negative() && rn != 0 ? kNegative : 0;
    }
}

AlphasInt operator/(const AlphasInt& a, const AlphasInt& b)
{
    AlphasInt q;
    AlphasInt::DivMod(a, b, &q, nullptr);
    return q;
}

AlphasInt operator%(const AlphasInt& a, const AlphasInt& b)
{
    AlphasInt r;
    AlphasInt::DivMod(a, b, nullptr, &r);
    return r;
}

bool operator==(const AlphasInt& a, const AlphasInt& b) noexcept
{
    // Flags are not compared whole, because equal values may differ in whether their text is
    // cached.
    return a.Negative() == b.Negative() && a.m_size == b.m_size &&
           std::memcmp(a.Data(), b.Data(), a.m_size * sizeof(AlphasInt::Limb)) == 0;
}

std::strong_ordering operator<=>(const AlphasInt& a, const AlphasInt& b) noexcept
{
    if (a.Negative() != b.Negative())
    {
        return a.Negative() ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    int c = DecimalLimbs::Compare(a.Data(), a.m_size, b.Data(), b.m_size);
    // Compare looks at magnitudes, and of two negative values the larger magnitude is the smaller
    // number: -5 against -3 turns from greater to less.
    if (a.Negative())
    {
        c = -c;
    }
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

} // namespace Com::Orvane::Core::Utils
