// Every operator against GMP on random signed operands of 1 to 300 digits and on the awkward shapes
// (zeros, ones, powers of ten, all nines, equal operands, negative divisors), with a fixed seed.
#include "game/numbers/AlphasInt.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using Com::Orvane::Core::Utils::AlphasInt;

namespace {

class Operands
{
  public:
    explicit Operands(uint64_t seed) : m_random(seed) {}

    std::string Random(size_t maxDigits)
    {
        size_t digits = std::uniform_int_distribution<size_t>(1, maxDigits)(m_random);
        std::string text;
        if (Chance(2))
        {
            text += '-';
        }
        text += static_cast<char>('1' + m_random() % 9);
        for (size_t i = 1; i < digits; ++i)
        {
            text += static_cast<char>('0' + m_random() % 10);
        }
        return text;
    }

    // Values whose digits or limbs sit on a boundary.
    std::vector<std::string> Shapes()
    {
        std::vector<std::string> shapes = {"0",          "1",          "-1",         "2",
                                           "-2",         "9",          "10",         "999999999",
                                           "1000000000", "1000000001", "-999999999", "-1000000000"};
        for (size_t digits :
             {2, 8, 9, 10, 17, 18, 19, 27, 35, 36, 37, 54, 55, 60, 61, 72, 73, 100, 200, 299, 300})
        {
            std::string nines(digits, '9');
            std::string power = "1" + std::string(digits, '0');
            std::string powerPlusOne = power;
            powerPlusOne.back() = '1';
            for (const std::string& s : {nines, power, powerPlusOne})
            {
                shapes.push_back(s);
                shapes.push_back("-" + s);
            }
        }
        return shapes;
    }

    bool Chance(unsigned oneIn) { return m_random() % oneIn == 0; }

  private:
    std::mt19937_64 m_random;
};

// The canonical text GMP gives for the same operation, or "throw" for a division by zero.
std::string Expected(const mpz_class& a, char op, const mpz_class& b)
{
    mpz_class r;
    switch (op)
    {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case '*':
        r = a * b;
        break;
    case '/':
        if (b == 0)
        {
            return "throw";
        }
        mpz_tdiv_q(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case '%':
        if (b == 0)
        {
            return "throw";
        }
        mpz_tdiv_r(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    }
    return r.get_str();
}

std::string Actual(const AlphasInt& a, char op, const AlphasInt& b)
{
    try
    {
        switch (op)
        {
        case '+':
            return (a + b).Body();
        case '-':
            return (a - b).Body();
        case '*':
            return (a * b).Body();
        case '/':
            return (a / b).Body();
        default:
            return (a % b).Body();
        }
    }
    catch (const Com::Orvane::Core::Utils::DivideByZeroError&)
    {
        return "throw";
    }
}

// Checks every operator and comparison on one pair; returns false after the first mismatch.
bool CheckPair(const std::string& x, const std::string& y)
{
    mpz_class ga(x, 10);
    mpz_class gb(y, 10);
    AlphasInt a(x);
    AlphasInt b(y);
    for (char op : {'+', '-', '*', '/', '%'})
    {
        std::string expected = Expected(ga, op, gb);
        std::string actual = Actual(a, op, b);
        EXPECT_EQ(actual, expected) << x << ' ' << op << ' ' << y;
        if (actual != expected)
        {
            return false;
        }
    }
    int c = cmp(ga, gb);
    bool ok = (a < b) == (c < 0) && (a > b) == (c > 0) && (a == b) == (c == 0) && (a != b) == (c != 0) &&
              (a <= b) == (c <= 0) && (a >= b) == (c >= 0);
    EXPECT_TRUE(ok) << x << " <=> " << y;
    return ok;
}

TEST(AlphasIntGmp, RandomOperands)
{
    Operands operands(0x1AB3E12Eu);
    int failures = 0;
    for (int i = 0; i < 20000 && failures == 0; ++i)
    {
        // Mostly the sizes the game sees, now and then long ones.
        size_t maxDigits = operands.Chance(4) ? 300 : 60;
        std::string x = operands.Random(maxDigits);
        std::string y = operands.Chance(8) ? x : operands.Random(operands.Chance(2) ? maxDigits : 20);
        if (operands.Chance(10) && y[0] != '-')
        {
            y = "-" + y;
        }
        failures += CheckPair(x, y) ? 0 : 1;
    }
}

TEST(AlphasIntGmp, AwkwardShapes)
{
    Operands operands(7);
    std::vector<std::string> shapes = operands.Shapes();
    for (int i = 0; i < 200; ++i)
    {
        shapes.push_back(operands.Random(300));
    }
    int failures = 0;
    for (size_t i = 0; i < shapes.size() && failures < 3; ++i)
    {
        for (size_t j = 0; j < shapes.size() && failures < 3; ++j)
        {
            failures += CheckPair(shapes[i], shapes[j]) ? 0 : 1;
        }
    }
}

// Quotient estimates go wrong most often when the divisor's top limbs are large and the dividend
// is just below a multiple of it.
TEST(AlphasIntGmp, DivisionNearMultiples)
{
    Operands operands(99);
    int failures = 0;
    for (int i = 0; i < 3000 && failures == 0; ++i)
    {
        mpz_class d(operands.Random(80));
        mpz_class q(operands.Random(80));
        mpz_class a = d * q;
        for (int delta : {-1, 0, 1})
        {
            mpz_class x = a + delta;
            failures += CheckPair(x.get_str(), d.get_str()) ? 0 : 1;
        }
    }
}

// Divisors of 19 to 36 digits sit on both sides of the binary word sizes (2^64, 2^119) and of the
// limb boundaries; quotients from one to many limbs, remainders from 0 to the divisor less one.
TEST(AlphasIntGmp, TwoLimbDivisors)
{
    mpz_class two64("18446744073709551616");
    const mpz_class divisors[] = {mpz_class("1000000000000000000"),
                                  mpz_class("1000000000000000001"),
                                  two64 - 1,
                                  two64,
                                  two64 + 1,
                                  mpz_class("664613997892457936451903530140172288"), // 2^119
                                  mpz_class("500000000000000000000000000000000000"),
                                  mpz_class("999999999999999999999999999999999999"),
                                  mpz_class("123456789012345678901234567")};
    const mpz_class quotients[] = {mpz_class(1), mpz_class("999999999999999999"),
                                   mpz_class("1000000000000000000000000000000000000"),
                                   mpz_class("98765432109876543210987654321098765432109876543210")};
    int failures = 0;
    for (const mpz_class& d : divisors)
    {
        for (const mpz_class& q : quotients)
        {
            for (const mpz_class& r : {mpz_class(0), mpz_class(1), mpz_class(d - 1)})
            {
                mpz_class a = q * d + r;
                failures += CheckPair(a.get_str(), d.get_str()) ? 0 : 1;
                failures += CheckPair("-" + a.get_str(), d.get_str()) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(AlphasIntGmp, SixtyFourBitOperands)
{
    std::mt19937_64 random(3);
    Operands operands(4);
    int failures = 0;
    for (int i = 0; i < 5000 && failures == 0; ++i)
    {
        std::string x = operands.Random(40);
        auto n = static_cast<int64_t>(random());
        if (i % 3 == 0)
        {
            n >>= random() % 63;
        }
        AlphasInt a(x);
        mpz_class ga(x, 10);
        mpz_class gn(std::to_string(n), 10);
        std::string sum = (a + n).Body();
        std::string difference = (a - n).Body();
        EXPECT_EQ(sum, mpz_class(ga + gn).get_str()) << x << " + " << n;
        EXPECT_EQ(difference, mpz_class(ga - gn).get_str()) << x << " - " << n;
        EXPECT_EQ(a < n, ga < gn) << x << " < " << n;
        failures += sum == mpz_class(ga + gn).get_str() ? 0 : 1;
    }
}

// A running total keeps its text and has only the changed digits rewritten: carries and borrows
// across many limbs, a change of sign and a change of length must all leave the exact text.
TEST(AlphasIntGmp, RunningTotalText)
{
    std::mt19937_64 random(12);
    const char* starts[] = {"0",
                            "-1",
                            "999999999999999999999999999999999999",
                            "1000000000000000000000000000000000000",
                            "-1000000000000000000000000000000000000000000000000000000",
                            "123456789012345678901234567890123456789012345678901234567890"};
    for (const char* start : starts)
    {
        AlphasInt total(start);
        mpz_class expected(start, 10);
        ASSERT_EQ(total.Body(), expected.get_str());
        for (int i = 0; i < 400; ++i)
        {
            auto payment = static_cast<int64_t>(random());
            payment >>= random() % 64;
            if (i % 50 == 0)
            {
                // Now and then all nines, so that the next payments carry or borrow through every
                // limb below the top, or grow and shrink the value by a limb.
                std::string nines = (expected < 0 ? "-" : "") + std::string(35 + i / 50 % 3, '9');
                total = AlphasInt(nines);
                expected = mpz_class(nines, 10);
                ASSERT_EQ(total.Body(), expected.get_str()) << nines;
            }
            total = total + payment;
            expected += mpz_class(std::to_string(payment), 10);
            ASSERT_EQ(total.Body(), expected.get_str()) << start << " step " << i;
            total += AlphasInt(payment);
            expected += mpz_class(std::to_string(payment), 10);
            ASSERT_EQ(total.Body(), expected.get_str()) << start << " step " << i;
        }
    }
}

} // namespace

namespace {

// Pairs whose first quotient estimate survives the two-limb check and is still one too large, so
// the divisor must be added back: random operands almost never reach that step.
TEST(AlphasIntGmp, QuotientEstimateOneTooLarge)
{
    const char* pairs[][2] = {
        {"475287623000000000950574743145694865000000384", "500000000000000000999999471"},
        {"432104713728418849728418304412272301000000776", "500000002000000001999999371"},
        {"265331917561327667061327518475454425000000169", "500000002000000001999999722"},
        {"495151285480605134990302048081454891000000188", "500000002000000000999999476"},
        // The same shape on eighteen-digit limbs.
        {"318428989456905513365244237094232332910573936740853172651814856095526176",
         "500000000000000463000000000000000002999999999999092203"},
        {"324258831457270552452955050222473750648517662914140536083449354057558864",
         "500000000000000875000000000000000000999999999999384082"},
        {"102268004245133281635456815065586304409072016980437266246322083585147611",
         "500000000000000096000000000000000001999999999999531713"},
        {"278370678174745859325140270819656405670224069048448538442202149765577995",
         "500000000000000649000000000000000002999999999999956085"},
    };
    for (const auto& pair : pairs)
    {
        for (const char* sa : {"", "-"})
        {
            for (const char* sb : {"", "-"})
            {
                CheckPair(std::string(sa) + pair[0], std::string(sb) + pair[1]);
            }
        }
    }
}

} // namespace
