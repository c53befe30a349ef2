/*
 * Checks decimal arithmetic on numbers kept as text. Fixed tables cover how a text is normalized
 * and split, which texts are refused, and the exact results of chosen operations. A random
 * comparison then computes the same results with GMP integers, holding each decimal as whole
 * digits plus a count of decimal places. ScaledText turns such a pair back into the normalized
 * text, so results are compared as strings and a stray zero or sign also fails.
 */
#include "game/numbers/AlphasFloat.h"

#include "engine/core/Log.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

using Com::Orvane::Core::Utils::AlphasFloat;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Core::Utils::DivideByZeroError;

namespace {

TEST(AlphasFloat, Parts)
{
    struct Case
    {
        const char* text;
        const char* body;
        // The point's place is counted from the first significant digit in noDot, so the value is
        // 0.noDot times ten to this power: 12.5 has 125 and 2, 0.5 has 5 and 0, 0.005 has 5 and
        // -2. Zero is fixed at 1.
        int64_t dotIndex;
        const char* noDot;
        const char* intPart;
        const char* floatPart;
        const char* integer;
    };
    const Case cases[] = {
        {"1.50", "1.5", 1, "15", "1", "5", "1"},
        {"0.05", "0.05", -1, "5", "0", "05", "0"},
        {"-3.7", "-3.7", 1, "37", "3", "7", "-3"},
        {"12.5", "12.5", 2, "125", "12", "5", "12"},
        {"0.5", "0.5", 0, "5", "0", "5", "0"},
        {"0.005", "0.005", -2, "5", "0", "005", "0"},
        {"100", "100", 3, "100", "100", "0", "100"},
        {"0", "0", 1, "0", "0", "0", "0"},
        {" +007.000 ", "7", 1, "7", "7", "0", "7"},
        {"-0.0", "0", 1, "0", "0", "0", "0"},
        {"-0.25", "-0.25", 0, "25", "0", "25", "0"},
        {"10.05", "10.05", 2, "1005", "10", "05", "10"},
        {"120.", "120", 3, "120", "120", "0", "120"},
        {".5", "0.5", 0, "5", "0", "5", "0"},
        {"", "0", 1, "0", "0", "0", "0"},
    };
    for (const Case& c : cases)
    {
        AlphasFloat f(c.text);
        EXPECT_EQ(f.Body(), c.body) << c.text;
        EXPECT_EQ(f.DotIndex(), c.dotIndex) << c.text;
        EXPECT_EQ(f.BodyNoDotNoSignal(), c.noDot) << c.text;
        EXPECT_EQ(f.IntPart(), c.intPart) << c.text;
        EXPECT_EQ(f.FloatPart(), c.floatPart) << c.text;
        EXPECT_EQ(f.IntPartLength(), static_cast<int64_t>(std::string(c.intPart).size())) << c.text;
        // A fraction of "0" stands for none and has length 0, while "005" counts its leading zeros
        // and has length 3.
        EXPECT_EQ(f.FloatPartLength(), std::string(c.floatPart) == "0" ? 0 : std::string(c.floatPart).size());
        EXPECT_EQ(f.ToComputeStringInt().Body(), c.integer) << c.text;
    }
    EXPECT_EQ(AlphasFloat("-2.5").Absolute().Body(), "2.5");
    EXPECT_EQ(AlphasFloat(int64_t{-42}).Body(), "-42");
    EXPECT_EQ(AlphasFloat(0.1).Body(), "0.1");
    EXPECT_EQ(AlphasFloat(2.5f).Body(), "2.5");
    EXPECT_EQ(AlphasInt("123").ToComputeStringFloat().DotIndex(), 3);
}

TEST(AlphasFloat, RejectsTextThatIsNotADecimal)
{
    for (const char* text : {"1.2.3", ".", "-.", "1e5", "abc", "--1", "1,5", "0x1"})
    {
        // A fresh capture for each text makes the count below mean one log line per refusal.
        engine::LogCapture log;
        AlphasFloat f(text);
        EXPECT_EQ(f.Body(), "0") << text;
        EXPECT_EQ(f.DotIndex(), 1) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("NUMBERS: ")) << text;
    }
}

TEST(AlphasFloat, Arithmetic)
{
    EXPECT_EQ((AlphasFloat("0.1") + AlphasFloat("0.2")).Body(), "0.3");
    EXPECT_EQ((AlphasFloat("1.25") - AlphasFloat("1.25")).Body(), "0");
    EXPECT_EQ((AlphasFloat("-1.5") * AlphasFloat("0.2")).Body(), "-0.3");
    EXPECT_EQ((AlphasFloat("1") / AlphasFloat("3")).Body(), "0." + std::string(50, '3'));
    // Division cuts off after 50 places toward zero; rounding would have ended this result in 7.
    EXPECT_EQ((AlphasFloat("-2") / AlphasFloat("3")).Body(), "-0." + std::string(49, '6') + "6");
    EXPECT_EQ((AlphasFloat("1") / AlphasFloat("8")).Body(), "0.125");
    EXPECT_EQ((AlphasFloat("7.5") % AlphasFloat("2")).Body(), "1.5");
    // The remainder takes the sign of the dividend: -7.5 is -3 times 2, with -1.5 left over.
    EXPECT_EQ((AlphasFloat("-7.5") % AlphasFloat("2")).Body(), "-1.5");
    EXPECT_THROW(AlphasFloat("1.5") / AlphasFloat("0.0"), DivideByZeroError);
    EXPECT_TRUE(AlphasFloat("0.05") < AlphasFloat("0.5"));
    EXPECT_TRUE(AlphasFloat("-0.5") < AlphasFloat("0"));
    EXPECT_TRUE(AlphasFloat("2.50") == AlphasFloat("2.5"));
    EXPECT_TRUE(AlphasFloat("10") > 9.99);
}

// Writes digits divided by ten to the power scale. For -5 and 3, the text "5" is padded to "0005",
// the point goes in at 4 - 3 = 1, and the result is "-0.005".
std::string ScaledText(mpz_class digits, long scale)
{
    bool negative = digits < 0;
    std::string text = mpz_class(abs(digits)).get_str();
    if (static_cast<long>(text.size()) <= scale)
    {
        text.insert(0, static_cast<size_t>(scale) + 1 - text.size(), '0');
    }
    text.insert(text.size() - static_cast<size_t>(scale), ".");
    // The point is always present here, so trimming stops at it and zeros of the whole part
    // survive: 100 with scale 0 goes through "100." to "100".
    while (text.back() == '0')
    {
        text.pop_back();
    }
    if (text.back() == '.')
    {
        text.pop_back();
    }
    return negative && text != "0" ? "-" + text : text;
}

// The exponent must not be negative, since it is cast to unsigned; the callers pass sums, or
// differences from the larger scale.
mpz_class Pow10(long e)
{
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(e));
    return r;
}

TEST(AlphasFloat, AgainstScaledGmpIntegers)
{
    // A fixed seed gives the same pairs on each run, so a failure can be repeated.
    std::mt19937_64 random(11);
    auto randomScaled = [&](mpz_class& digits, long& scale) {
        std::string text = random() % 2 ? "-" : "";
        size_t n = 1 + random() % 40;
        for (size_t i = 0; i < n; ++i)
        {
            text += static_cast<char>('0' + random() % 10);
        }
        // Base 10 has to be given: by default GMP picks the base from the prefix and would read a
        // leading 0 as octal.
        digits = mpz_class(text, 10);
        scale = static_cast<long>(random() % 25);
    };
    for (int i = 0; i < 3000; ++i)
    {
        mpz_class da;
        mpz_class db;
        long sa = 0;
        long sb = 0;
        randomScaled(da, sa);
        randomScaled(db, sb);
        AlphasFloat a(ScaledText(da, sa));
        AlphasFloat b(ScaledText(db, sb));
        long s = std::max(sa, sb);
        // Addition, subtraction and comparison need a common scale: 1.5 and 0.25 become 150 and 25
        // at scale 2, and their sum 175 reads 1.75. The product needs none, as its scales simply
        // add up.
        mpz_class x = da * Pow10(s - sa);
        mpz_class y = db * Pow10(s - sb);
        EXPECT_EQ((a + b).Body(), ScaledText(x + y, s)) << a.Body() << " + " << b.Body();
        EXPECT_EQ((a - b).Body(), ScaledText(x - y, s)) << a.Body() << " - " << b.Body();
        EXPECT_EQ((a * b).Body(), ScaledText(da * db, sa + sb)) << a.Body() << " * " << b.Body();
        EXPECT_EQ(a < b, x < y) << a.Body() << " < " << b.Body();
        // GMP does not throw on a zero divisor but stops the program, so such pairs skip the
        // division.
        if (db != 0)
        {
            mpz_class q;
            // The dividend is enlarged by the wanted number of places and by the divisor's scale,
            // the divisor by the dividend's scale, so one integer division gives all the digits.
            // It truncates toward zero, as AlphasFloat does.
            mpz_class n = da * Pow10(sb + AlphasFloat::DivideResultPrecision);
            mpz_class d = db * Pow10(sa);
            mpz_tdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
            EXPECT_EQ((a / b).Body(), ScaledText(q, AlphasFloat::DivideResultPrecision))
                << a.Body() << " / " << b.Body();
        }
    }
}

} // namespace
