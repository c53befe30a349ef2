// Feeds arbitrary bytes to the number constructors and operators. The input is split at the first
// NUL into two texts. Whatever the texts, nothing may crash, results must be canonical, and when
// both texts are valid integers every operator must agree with GMP.
#include "game/numbers/AlphasFloat.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/MeasureUtils.h"

#include "engine/core/Log.h"

#include <gmpxx.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using Com::Orvane::Core::Utils::AlphasFloat;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Core::Utils::DivideByZeroError;
using Com::Orvane::Core::Utils::MeasureUtils;

namespace {

// Aborting ends the process, which the fuzzer reports as a crash. Unlike assert, it also works in
// builds that define NDEBUG.
void Require(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

// Accepts an optional minus and at least one digit, without leading zeros. "-0" needs its own
// test, because its zero is the only digit and so passes the leading zero check.
bool IsCanonicalInteger(const std::string& s)
{
    size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (start == s.size() || (s[start] == '0' && s.size() > start + 1) || s == "-0")
    {
        return false;
    }
    return s.find_first_not_of("0123456789", start) == std::string::npos;
}

// Strips outer whitespace and one leading plus, since GMP does not accept the plus: " +12\n"
// becomes "12" and a lone "+" becomes empty.
std::string Trimmed(std::string_view s)
{
    const char* space = " \t\n\r\v\f";
    size_t b = s.find_first_not_of(space);
    if (b == std::string_view::npos)
    {
        return {};
    }
    size_t e = s.find_last_not_of(space);
    std::string t(s.substr(b, e - b + 1));
    return !t.empty() && t[0] == '+' ? t.substr(1) : t;
}

// Both texts must be trimmed already, as mpz_class throws on text it cannot read. Empty text
// counts as 0.
void CheckAgainstGmp(const std::string& x, const std::string& y, const AlphasInt& a, const AlphasInt& b)
{
    mpz_class ga(x.empty() ? "0" : x, 10);
    mpz_class gb(y.empty() ? "0" : y, 10);
    Require((a + b).Body() == mpz_class(ga + gb).get_str());
    Require((a - b).Body() == mpz_class(ga - gb).get_str());
    Require((a * b).Body() == mpz_class(ga * gb).get_str());
    Require((a < b) == (ga < gb) && (a == b) == (ga == gb));
    // GMP must not be asked to divide by zero.
    if (gb != 0)
    {
        mpz_class q;
        mpz_class r;
        // This division rounds toward zero and gives the remainder the dividend's sign: -7 by 2 is
        // -3 with remainder -1. The operators must do the same.
        mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), ga.get_mpz_t(), gb.get_mpz_t());
        Require((a / b).Body() == q.get_str());
        Require((a % b).Body() == r.get_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static initialiser runs once per process, so the silent log sink is installed on the first
    // input only.
    static auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    (void)previous;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a NUL the whole input becomes the left text and the right one is empty. Later NULs
    // stay in the right text.
    size_t split = input.find('\0');
    std::string_view left = input.substr(0, split);
    std::string_view right = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    AlphasInt a(left);
    AlphasInt b(right);
    Require(IsCanonicalInteger(a.Body()) && IsCanonicalInteger(b.Body()));
    AlphasInt parsed;
    bool aValid = AlphasInt::TryParse(left, parsed);
    // This holds for failed parses too: the output must equal what the constructor makes of the
    // same text.
    Require(parsed == a);
    AlphasInt bParsed;
    bool bValid = AlphasInt::TryParse(right, bParsed);
    if (aValid && bValid)
    {
        std::string x = Trimmed(left);
        std::string y = Trimmed(right);
        // GMP reads "-" and "" differently from us; those are 0 here.
        if (x != "-" && y != "-")
        {
            CheckAgainstGmp(x, y, a, b);
        }
    }
    else
    {
        // With an invalid text there is no GMP value to compare with, so only the form of the
        // results is checked.
        AlphasInt sum = a + b;
        AlphasInt product = a * b;
        Require(IsCanonicalInteger(sum.Body()) && IsCanonicalInteger(product.Body()));
        try
        {
            Require(IsCanonicalInteger((a / b).Body()) && IsCanonicalInteger((a % b).Body()));
        }
        catch (const DivideByZeroError&)
        {
            // The exception is accepted only when the divisor really is zero.
            Require(b.IsZero());
        }
    }
    Require(AlphasInt(a.Body()) == a && (a + 1 - 1) == a);
    // A value that keeps its text while it changes must end with the text a fresh value writes.
    AlphasInt running = a;
    // Asking for the text before the value changes is what would expose a stale copy of it
    // afterwards.
    running.Body();
    running = running + b;
    Require(running.Body() == AlphasInt(a + b).Body());
    running = running - 1;
    Require(running.Body() == AlphasInt(a + b - 1).Body());

    AlphasFloat f(left);
    AlphasFloat g(right);
    // Text written by a float must survive being read and written again unchanged.
    Require(AlphasFloat(f.Body()).Body() == f.Body());
    (void)f.IntPart();
    (void)f.FloatPart();
    (void)f.ToComputeStringInt();
    // Only shorter texts reach the float arithmetic. Its results are discarded, so this looks for
    // crashes and for exceptions other than division by zero.
    if (left.size() < 200 && right.size() < 200)
    {
        (void)(f + g);
        (void)(f * g);
        try
        {
            (void)(f / g);
        }
        catch (const DivideByZeroError&)
        {
        }
    }
    (void)MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits(left, nullptr));
    (void)MeasureUtils::SwitchNum(left);
    (void)MeasureUtils::WithOutUnits(left);
    return 0;
}
