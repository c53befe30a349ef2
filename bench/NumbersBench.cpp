// Big idle numbers against GMP in the same run, at 10, 30, 60 and 200 digits. Each operation runs
// raw (operands ready, result into a reused value) and as a text round trip (parse both operands,
// operate, write the canonical text), plus the game's tick: add a 64-bit lap payment to a running
// total and write the total's text, as the lap income does every lap. GMP gets its fastest form throughout:
// results into reused mpz_t, text into a reused buffer, then into a reused std::string as the game would keep
// it. Division and remainder divide an n-digit value by an n/2-digit one; comparison compares two n-digit
// values that differ only in the last digit.
#include "game/numbers/AlphasInt.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Com::Orvane::Core::Utils::AlphasInt;

namespace {

// Used as a template argument, so the choice of operation is made at compile time and costs no
// branch in the timed loops. The numeric value also goes into the seed in MakeTexts, so reordering
// the entries changes the operands.
enum class Op
{
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Compare,
    AddInt64
};

// Fits in 32 bits, so the cast to unsigned long for GMP loses nothing even where that type is 32
// bits wide.
constexpr int64_t kLapPayment = 123456789;

struct Texts
{
    std::string a;
    std::string b;
};

// Makes the decimal operands for one operation and size. The seed depends only on these two, so
// both libraries get the same digits: Div at 10 digits always seeds with 10 * 7919 + 3 = 79193.
Texts MakeTexts(Op op, size_t digits)
{
    std::mt19937_64 random(digits * 7919 + static_cast<size_t>(op));
    auto make = [&](size_t n) {
        // The first digit is 1 to 9, which keeps the length exact and a divisor from being zero.
        std::string s(1, static_cast<char>('1' + random() % 9));
        while (s.size() < n)
        {
            s += static_cast<char>('0' + random() % 10);
        }
        return s;
    };
    Texts t;
    t.a = make(digits);
    if (op == Op::Div || op == Op::Mod)
    {
        // 200 digits are divided by 100; the floor of 1 keeps the divisor from being asked for
        // with no digits.
        t.b = make(std::max<size_t>(1, digits / 2));
    }
    else if (op == Op::Compare)
    {
        t.b = t.a;
        // A last digit 4 becomes 5 and 9 becomes 8, so no carry reaches the other digits and the
        // lengths stay equal.
        t.b.back() = t.b.back() == '9' ? '8' : static_cast<char>(t.b.back() + 1);
    }
    else
    {
        t.b = make(digits);
    }
    return t;
}

// Compare has no branch here and would leave c untouched; the callers handle it themselves.
// AddInt64 ignores b and adds the constant payment.
template <Op op> void Compute(AlphasInt& c, const AlphasInt& a, const AlphasInt& b)
{
    if constexpr (op == Op::Add)
    {
        c = a + b;
    }
    else if constexpr (op == Op::Sub)
    {
        c = a - b;
    }
    else if constexpr (op == Op::Mul)
    {
        c = a * b;
    }
    else if constexpr (op == Op::Div)
    {
        c = a / b;
    }
    else if constexpr (op == Op::Mod)
    {
        c = a % b;
    }
    else if constexpr (op == Op::AddInt64)
    {
        c = a + kLapPayment;
    }
}

// The GMP twin, chosen by overload on the operand types. An mpz_t parameter is really a pointer,
// so c is written in place and keeps its storage between iterations.
template <Op op> void Compute(mpz_t c, const mpz_t a, const mpz_t b)
{
    if constexpr (op == Op::Add)
    {
        mpz_add(c, a, b);
    }
    else if constexpr (op == Op::Sub)
    {
        mpz_sub(c, a, b);
    }
    else if constexpr (op == Op::Mul)
    {
        mpz_mul(c, a, b);
    }
    else if constexpr (op == Op::Div)
    {
        // The tdiv functions round toward zero; the operands made here are positive, so that is
        // the plain quotient and remainder.
        mpz_tdiv_q(c, a, b);
    }
    else if constexpr (op == Op::Mod)
    {
        mpz_tdiv_r(c, a, b);
    }
    else if constexpr (op == Op::AddInt64)
    {
        mpz_add_ui(c, a, static_cast<unsigned long>(kLapPayment));
    }
}

// Raw form: parsing happens before the loop, so only the operation and the assignment to c are
// timed.
template <Op op> void Alphas(benchmark::State& state)
{
    Texts t = MakeTexts(op, static_cast<size_t>(state.range(0)));
    AlphasInt a(t.a);
    AlphasInt b(t.b);
    AlphasInt c;
    for (auto _ : state)
    {
        if constexpr (op == Op::Compare)
        {
            benchmark::DoNotOptimize(a < b);
        }
        else
        {
            Compute<op>(c, a, b);
            benchmark::DoNotOptimize(c);
        }
    }
}

// Round trip form: both operands are parsed anew in each iteration, inside the timing.
template <Op op> void AlphasText(benchmark::State& state)
{
    Texts t = MakeTexts(op, static_cast<size_t>(state.range(0)));
    AlphasInt a;
    AlphasInt b;
    AlphasInt c;
    for (auto _ : state)
    {
        a = AlphasInt(t.a);
        // The payment is already an integer, so there is no second text to parse.
        if constexpr (op != Op::AddInt64)
        {
            b = AlphasInt(t.b);
        }
        if constexpr (op == Op::Compare)
        {
            benchmark::DoNotOptimize(a < b);
        }
        else
        {
            Compute<op>(c, a, b);
            // Asking for the body inside the loop makes the result's text part of the measured
            // work, as WriteText does on the GMP side.
            benchmark::DoNotOptimize(c.Body().data());
        }
    }
}

// Owns three GMP integers and the reused text storage. Copying is deleted because a copied mpz_t
// would share its digits' memory and be cleared twice.
class Gmp
{
  public:
    explicit Gmp(const Texts& t)
    {
        mpz_inits(a, b, c, nullptr);
        mpz_set_str(a, t.a.c_str(), 10);
        mpz_set_str(b, t.b.c_str(), 10);
        // A product has at most twice the digits of a, and the 8 spare bytes cover the sign and
        // the terminator mpz_get_str may write: 408 bytes for 200 digits.
        buffer.resize(t.a.size() * 2 + 8);
        text.reserve(buffer.size());
    }
    ~Gmp() { mpz_clears(a, b, c, nullptr); }
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;

    void WriteText()
    {
        mpz_get_str(buffer.data(), 10, c);
        // Copies up to the terminator; the capacity reserved in the constructor spares an
        // allocation.
        text.assign(buffer.data());
    }

    mpz_t a;
    mpz_t b;
    mpz_t c;
    std::vector<char> buffer;
    std::string text;
};

template <Op op> void GmpRaw(benchmark::State& state)
{
    Gmp g(MakeTexts(op, static_cast<size_t>(state.range(0))));
    for (auto _ : state)
    {
        if constexpr (op == Op::Compare)
        {
            benchmark::DoNotOptimize(mpz_cmp(g.a, g.b) < 0);
        }
        else
        {
            Compute<op>(g.c, g.a, g.b);
            benchmark::DoNotOptimize(g.c);
        }
    }
}

template <Op op> void GmpText(benchmark::State& state)
{
    Texts t = MakeTexts(op, static_cast<size_t>(state.range(0)));
    Gmp g(t);
    for (auto _ : state)
    {
        mpz_set_str(g.a, t.a.c_str(), 10);
        if constexpr (op != Op::AddInt64)
        {
            mpz_set_str(g.b, t.b.c_str(), 10);
        }
        if constexpr (op == Op::Compare)
        {
            // mpz_cmp promises only the sign of its result, hence the test against 0.
            benchmark::DoNotOptimize(mpz_cmp(g.a, g.b) < 0);
        }
        else
        {
            Compute<op>(g.c, g.a, g.b);
            g.WriteText();
            benchmark::DoNotOptimize(g.text.data());
        }
    }
}

// The total carries over between iterations, so every round adds to a new value and has to produce
// a new text.
void AlphasTick(benchmark::State& state)
{
    AlphasInt total(MakeTexts(Op::Add, static_cast<size_t>(state.range(0))).a);
    // Asks for the starting total's text once before timing begins.
    total.Body();
    for (auto _ : state)
    {
        total = total + kLapPayment;
        benchmark::DoNotOptimize(total.Body().data());
    }
}

void GmpTick(benchmark::State& state)
{
    Gmp g(MakeTexts(Op::Add, static_cast<size_t>(state.range(0))));
    // WriteText prints c, so the running total lives there and starts as a copy of a.
    mpz_set(g.c, g.a);
    for (auto _ : state)
    {
        mpz_add_ui(g.c, g.c, static_cast<unsigned long>(kLapPayment));
        g.WriteText();
        benchmark::DoNotOptimize(g.text.data());
    }
}

// Chains onto the benchmark object a registration returns; each Arg reaches the function as
// state.range(0), the digit count.
#define NUMBERS_SIZES ->Arg(10)->Arg(30)->Arg(60)->Arg(200)
// Registers the four variants of one operation side by side at four sizes, 16 runs per use. It
// ends in its own semicolon, so the uses below need none.
#define NUMBERS_OP(op)                                                                                       \
    BENCHMARK_TEMPLATE(Alphas, Op::op) NUMBERS_SIZES;                                                        \
    BENCHMARK_TEMPLATE(GmpRaw, Op::op) NUMBERS_SIZES;                                                        \
    BENCHMARK_TEMPLATE(AlphasText, Op::op) NUMBERS_SIZES;                                                    \
    BENCHMARK_TEMPLATE(GmpText, Op::op) NUMBERS_SIZES;

NUMBERS_OP(Add)
NUMBERS_OP(Sub)
NUMBERS_OP(Mul)
NUMBERS_OP(Div)
NUMBERS_OP(Mod)
NUMBERS_OP(Compare)
NUMBERS_OP(AddInt64)
BENCHMARK(AlphasTick) NUMBERS_SIZES;
BENCHMARK(GmpTick) NUMBERS_SIZES;

} // namespace
