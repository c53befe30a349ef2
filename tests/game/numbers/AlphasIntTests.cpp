/*
 * Fixes the behaviour of AlphasInt on hand-picked values whose expected text is written out:
 * parsing, arithmetic, ordering, digit access, mixed operand types and copying. Checks go mostly
 * through Body(), the canonical decimal text, so a stray zero, plus sign or "-0" fails at once.
 * Parsing tests open a LogCapture before building the value, because a rejected text shows up both
 * as 0 and as a logged warning. Expected strings here depend on no other big-number library.
 */
#include "game/numbers/AlphasFloat.h"
#include "game/numbers/AlphasInt.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Core::Utils::DivideByZeroError;

namespace {

TEST(AlphasInt, CanonicalText)
{
    struct Case
    {
        const char* text;
        const char* body;
    };
    const Case cases[] = {
        {"  +007 ", "7"},
        {"-0", "0"},
        {"", "0"},
        {"   ", "0"},
        {"0000", "0"},
        {"-000120", "-120"},
        {"+0", "0"},
        {"\t42\r\n", "42"},
        {"1000000000", "1000000000"},
        {"999999999", "999999999"},
        {"-1000000000000000000000", "-1000000000000000000000"},
    };
    for (const Case& c : cases)
    {
        // Constructor and Trim must agree on the canonical text, empty and blank input included.
        EXPECT_EQ(AlphasInt(c.text).Body(), c.body) << '"' << c.text << '"';
        EXPECT_EQ(AlphasInt::Trim(c.text), c.body) << '"' << c.text << '"';
    }
    EXPECT_EQ(AlphasInt(static_cast<const char*>(nullptr)).Body(), "0");
    EXPECT_EQ(AlphasInt().Body(), "0");
}

// Saves and server answers reach the constructors: anything but a signed run of digits reads as 0
// with one tagged warning, instead of a value the digit operations would garble.
TEST(AlphasInt, RejectsTextThatIsNotAnInteger)
{
    // Signs may not be doubled, blanks may not split the digits, and digits outside ASCII do not
    // count as digits.
    const char* bad[] = {"12a", "abc", "1 2", "--5",  "+-5", "-+5",           "+",
                         "-",   "1.5", "1e5", "0x10", "١٢",  "12\xEF\xBC\x90"};
    for (const char* text : bad)
    {
        engine::LogCapture log;
        AlphasInt v(text);
        EXPECT_EQ(v.Body(), "0") << text;
        EXPECT_TRUE(v.IsZero()) << text;
        // Must stop the test on failure, since the next line indexes the first entry.
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_TRUE(log.Contains("NUMBERS: ")) << log.Lines()[0].text;
        // Starts at 5 so that the zero check below proves a failed TryParse overwrites its output
        // instead of leaving the old value.
        AlphasInt out(5);
        EXPECT_FALSE(AlphasInt::TryParse(text, out)) << text;
        EXPECT_TRUE(out.IsZero());
    }
    // Surrounding blanks and an empty text are valid input: they must give a value without any
    // warning.
    engine::LogCapture log;
    AlphasInt good(" -12 ");
    AlphasInt empty("");
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ((good + 1).Body(), "-11");
}

TEST(AlphasInt, LogLineIsShortAndEscaped)
{
    // A text of 502 characters must be cut and marked with "...", keeping the whole log line under
    // 120 characters.
    engine::LogCapture log;
    AlphasInt v(std::string(500, 'x') + "\n\"");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_LT(log.Lines()[0].text.size(), 120u);
    EXPECT_TRUE(log.Contains("xxx...")) << log.Lines()[0].text;
}

TEST(AlphasInt, ArithmeticEdgeCases)
{
    struct Case
    {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // Division truncates toward zero and the remainder takes the sign of the dividend, so a = (a /
    // b) * b + a % b holds: -7 / 2 is -3, -7 % 3 is -1 and 7 % -3 is 1. In the last two rows,
    // 10^27 divided by 10^18 - 1 gives 10^9 and leaves 10^9.
    const Case cases[] = {
        {"999", '+', "1", "1000"},
        {"1000", '-', "1", "999"},
        {"5", '-', "12", "-7"},
        {"-5", '-', "3", "-8"},
        {"-5", '-', "0", "-5"},
        {"0", '-', "5", "-5"},
        {"0", '-', "-5", "5"},
        {"-5", '+', "5", "0"},
        {"-999999999", '-', "1", "-1000000000"},
        {"1000000000000000000", '-', "1", "999999999999999999"},
        {"123", '*', "0", "0"},
        {"-4", '*', "25", "-100"},
        {"-4", '*', "-25", "100"},
        {"-4", '*', "0", "0"},
        {"7", '/', "2", "3"},
        {"-7", '/', "2", "-3"},
        {"7", '/', "-2", "-3"},
        {"-7", '/', "-2", "3"},
        {"1", '/', "5", "0"},
        {"-1", '/', "5", "0"},
        {"0", '/', "-5", "0"},
        {"-12", '/', "1", "-12"},
        {"7", '%', "3", "1"},
        {"-7", '%', "3", "-1"},
        {"7", '%', "-3", "1"},
        {"-6", '%', "3", "0"},
        {"1000000000000000000000000000", '/', "999999999999999999", "1000000000"},
        {"1000000000000000000000000000", '%', "999999999999999999", "1000000000"},
    };
    for (const Case& c : cases)
    {
        AlphasInt a(c.a);
        AlphasInt b(c.b);
        // An operator other than the first four runs as %, so a new symbol in the table needs its
        // own branch here.
        AlphasInt r = c.op == '+'   ? a + b
                      : c.op == '-' ? a - b
                      : c.op == '*' ? a * b
                      : c.op == '/' ? a / b
                                    : a % b;
        EXPECT_EQ(r.Body(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(AlphasInt, DivisionByZeroThrowsTheGameText)
{
    AlphasInt seven(7);
    // Pass 0 divides by a big zero, pass 1 takes the remainder by a plain int zero; both must
    // throw the same text.
    for (auto op : {0, 1})
    {
        try
        {
            AlphasInt r = op == 0 ? seven / AlphasInt::Zero() : seven % 0;
            FAIL() << "no error for " << r.Body();
        }
        catch (const DivideByZeroError& e)
        {
            EXPECT_STREQ(e.what(), "除零错误！");
        }
    }
    // "-0" counts as zero once parsed, and a zero dividend does not prevent the error.
    EXPECT_THROW(AlphasInt::Zero() / AlphasInt("-0"), DivideByZeroError);
}

TEST(AlphasInt, Comparisons)
{
    // Ascending, with equal neighbours written differently.
    const char* order[] = {"-10000000000", "-10",        "-9",        "-3", "0", "2",
                           "999999999",    "1000000000", "1000000001"};
    // The indices supply the expected answers, so the list must stay strictly ascending with no
    // value repeated. Plain text order would fail here, as it puts "1000000000" before "2".
    for (size_t i = 0; i < std::size(order); ++i)
    {
        for (size_t j = 0; j < std::size(order); ++j)
        {
            AlphasInt a(order[i]);
            AlphasInt b(order[j]);
            EXPECT_EQ(a < b, i < j) << order[i] << " < " << order[j];
            EXPECT_EQ(a > b, i > j) << order[i] << " > " << order[j];
            EXPECT_EQ(a == b, i == j) << order[i] << " == " << order[j];
            EXPECT_EQ(a != b, i != j);
            EXPECT_EQ(a <= b, i <= j);
            EXPECT_EQ(a >= b, i >= j);
        }
    }
    EXPECT_TRUE(AlphasInt("-0") == AlphasInt("+000"));
}

TEST(AlphasInt, DigitsAndSign)
{
    AlphasInt v("-1234567890123");
    EXPECT_EQ(v.Length(), 13);
    std::string digits;
    // Index 0 is the most significant digit and the sign is not counted, so 13 digits run from 0
    // to 12; an index outside that range reads as 0.
    for (int64_t i = 0; i < v.Length(); ++i)
    {
        digits += static_cast<char>('0' + v[i]);
    }
    EXPECT_EQ(digits, "1234567890123");
    EXPECT_EQ(v[-1], 0);
    EXPECT_EQ(v[13], 0);
    EXPECT_FALSE(v.IsPositive());
    // Zero counts as positive: IsPositive means "not negative".
    EXPECT_TRUE(AlphasInt::Zero().IsPositive());
    EXPECT_EQ(AlphasInt::Zero().Length(), 1);
    EXPECT_EQ(v.Absolute().Body(), "1234567890123");
    EXPECT_EQ((-v).Body(), "1234567890123");
    EXPECT_EQ((-AlphasInt::Zero()).Body(), "0");
    EXPECT_EQ(v.ToComputeStringFloat().Body(), "-1234567890123");
    EXPECT_EQ(v.ToString(), v.Body());
    EXPECT_EQ(static_cast<std::string>(v), v.Body());
}

TEST(AlphasInt, OtherOperandTypes)
{
    AlphasInt v("1000");
    EXPECT_EQ((v + 5).Body(), "1005");
    EXPECT_EQ((5 - v).Body(), "-995");
    EXPECT_EQ((v * int64_t{-3}).Body(), "-3000");
    EXPECT_EQ((v + "25").Body(), "1025");
    EXPECT_EQ((std::string("7") + v).Body(), "1007");
    // Floating operands lose their fraction before the operation: 2.9 becomes 2, giving 500, and
    // -2.9 becomes -2, giving 998. The same cut makes 1000 >= 1000.5 true further down.
    EXPECT_EQ((v / 2.9).Body(), "500");
    EXPECT_EQ((v + -2.9f).Body(), "998");
    // Beyond the range of int64_t, so the conversion cannot pass through one.
    EXPECT_EQ(AlphasInt(1e20).Body(), "100000000000000000000");
    EXPECT_TRUE(v > 999);
    EXPECT_TRUE(v == "1000");
    EXPECT_TRUE("1001" > v);
    EXPECT_TRUE(v >= 1000.5);
    // The magnitude of this value does not fit in int64_t, so simply negating it would overflow.
    EXPECT_EQ(AlphasInt(std::numeric_limits<int64_t>::min()).Body(), "-9223372036854775808");
    EXPECT_EQ(AlphasInt(std::numeric_limits<int64_t>::max()).Body(), "9223372036854775807");
    EXPECT_EQ(AlphasInt(std::numeric_limits<uint64_t>::max()).Body(), "18446744073709551615");
    // Opened only now so that the count is exactly one line for NaN and one for infinity.
    engine::LogCapture log;
    EXPECT_EQ(AlphasInt(std::numeric_limits<double>::quiet_NaN()).Body(), "0");
    EXPECT_EQ(AlphasInt(-std::numeric_limits<double>::infinity()).Body(), "0");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(AlphasInt, ValuesStayIndependent)
{
    // Long values live on the heap; copies and moves must not share limbs or stale text.
    AlphasInt big(std::string(100, '9'));
    AlphasInt copy = big;
    AlphasInt moved = std::move(copy);
    AlphasInt total("5");
    // The result is dropped on purpose: asking for the text first means a copy of it kept past the
    // next assignment would show up as "5".
    total.Body();
    total = total + big;
    EXPECT_EQ(total.Body(), "1" + std::string(99, '0') + "4");
    total = AlphasInt(3);
    EXPECT_EQ(total.Body(), "3");
    total = big;
    total += 1;
    EXPECT_EQ(total.Body(), "1" + std::string(100, '0'));
    EXPECT_EQ(big.Body(), std::string(100, '9'));
    EXPECT_EQ(moved.Body(), std::string(100, '9'));
    AlphasInt self = big;
    // Going through a reference gives a real self-assignment without writing self = self, which
    // some compilers warn about.
    AlphasInt& alias = self;
    self = alias;
    // Both operands are also the destination, so no digit may be overwritten while still needed.
    // (10^100 - 1) squared is 10^200 - 2 * 10^100 + 1: 99 nines, an 8, 99 zeros and a 1.
    self *= self;
    EXPECT_EQ(self.Body(), std::string(99, '9') + "8" + std::string(99, '0') + "1");
    EXPECT_EQ(AlphasInt::Zero().Body(), "0");
}

} // namespace

namespace {

// Digits are checked eight bytes at a time: any other byte value, at any place of a limb, must be
// seen.
TEST(AlphasInt, EveryNonDigitByteIsSeen)
{
    engine::LogCapture log;
    std::string digits = "123456789012345678901";
    // Twenty-one digits fill two groups of eight bytes and leave five over, so whole groups and
    // the remainder are both covered.
    for (size_t at = 0; at < digits.size(); ++at)
    {
        for (int byte = 1; byte < 256; ++byte)
        {
            bool sign = at == 0 && (byte == '+' || byte == '-');
            // Blanks are skipped at every place because they are legal at the ends, and a sign
            // only at the first place, where "+2345..." is a valid number.
            if ((byte >= '0' && byte <= '9') || byte == ' ' || (byte >= '\t' && byte <= '\r') || sign)
            {
                continue;
            }
            std::string text = digits;
            text[at] = static_cast<char>(byte);
            AlphasInt out;
            ASSERT_FALSE(AlphasInt::TryParse(text, out)) << "byte " << byte << " at " << at;
        }
    }
}

} // namespace
