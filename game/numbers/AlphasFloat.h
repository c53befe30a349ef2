#pragma once
// A signed decimal fraction of unlimited length, held as its canonical text (`Body`: an optional
// "-", digits, and a "." with fraction digits only when the fraction is not zero; 0.05, -3.7, 120).
// The game uses it to take the integer part of a decimal text; its arithmetic is exact, and
// division keeps DivideResultPrecision fraction digits, truncated.
//
// Text that is not an optional sign, digits and at most one "." (with at least one digit; white
// space around it is fine) reads as 0 and logs one warning.
#include "game/numbers/AlphasInt.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Com::Orvane::Core::Utils {

class AlphasFloat
{
  public:
    // Fraction digits kept by division.
    static constexpr int DivideResultPrecision = 50;

    AlphasFloat() : m_body("0"), m_bodyNoDotNoSignal("0") {}
    AlphasFloat(const char* text) : AlphasFloat()
    {
        Assign(text ? std::string_view(text) : std::string_view());
    }
    AlphasFloat(const std::string& text) : AlphasFloat() { Assign(text); }
    AlphasFloat(std::string_view text) : AlphasFloat() { Assign(text); }
    template <std::integral T> AlphasFloat(T value) : AlphasFloat(AlphasInt(value).Body()) {}
    // A float counts by its shortest decimal text; NaN and infinities read as 0 with a warning.
    template <std::floating_point T> AlphasFloat(T value) : AlphasFloat()
    {
        AssignFloat(static_cast<double>(value), sizeof(T) == sizeof(float));
    }

    const std::string& Body() const { return m_body; }
    std::string ToString() const { return m_body; }
    explicit operator std::string() const { return m_body; }

    // Integer digits counted from the first non-zero digit; 0 for values in [0.1, 1), negative
    // (minus the zeros after the point) below that; 1 for zero.
    int64_t DotIndex() const { return m_dotIndex; }
    // The digits from the first non-zero one on, without sign and point ("0" for zero).
    const std::string& BodyNoDotNoSignal() const { return m_bodyNoDotNoSignal; }
    // Unsigned integer digits ("0" below 1).
    std::string IntPart() const;
    // Fraction digits ("0" when there is no fraction).
    std::string FloatPart() const;
    int64_t IntPartLength() const { return static_cast<int64_t>(IntPart().size()); }
    int64_t FloatPartLength() const;
    bool IsPositive() const { return m_body.empty() || m_body[0] != '-'; }

    // The integer part with the value's sign: truncation toward zero.
    AlphasInt ToComputeStringInt() const;
    AlphasFloat Absolute() const;

    // Canonical form of a text (with the same rules as the constructor).
    static std::string Trim(std::string_view text);
    // True when the text is a decimal fraction as described above; an empty text is a valid 0.
    // `out` gets the value, 0 when invalid. Logs nothing.
    static bool TryParse(std::string_view text, AlphasFloat& out);

    AlphasFloat operator-() const;
    friend AlphasFloat operator+(const AlphasFloat& a, const AlphasFloat& b);
    friend AlphasFloat operator-(const AlphasFloat& a, const AlphasFloat& b);
    friend AlphasFloat operator*(const AlphasFloat& a, const AlphasFloat& b);
    // Keeps DivideResultPrecision fraction digits, truncated; throws DivideByZeroError for b == 0.
    friend AlphasFloat operator/(const AlphasFloat& a, const AlphasFloat& b);
    // a - q * b with q the quotient truncated to an integer; has the sign of a.
    friend AlphasFloat operator%(const AlphasFloat& a, const AlphasFloat& b);
    friend bool operator==(const AlphasFloat& a, const AlphasFloat& b) { return a.m_body == b.m_body; }
    friend std::strong_ordering operator<=>(const AlphasFloat& a, const AlphasFloat& b);

  private:
    // value = digits / 10^scale
    struct Scaled
    {
        AlphasInt digits;
        int64_t scale;
    };

    void Assign(std::string_view text);
    void AssignFloat(double value, bool single);
    bool Parse(std::string_view text);
    void Derive();
    Scaled ToScaled() const;
    static AlphasFloat FromScaled(const AlphasInt& digits, int64_t scale);
    static AlphasInt PowerOfTen(int64_t exponent);
    // Both operands over the larger of the two scales.
    static void Align(const AlphasFloat& a, const AlphasFloat& b, AlphasInt& x, AlphasInt& y, int64_t& scale);

    std::string m_body;
    int64_t m_dotIndex = 1;
    std::string m_bodyNoDotNoSignal;
};

} // namespace Com::Orvane::Core::Utils
