/*
 * Parsing is the one route by which text becomes a value: it checks the input, writes the
 * canonical text and then derives the digit string and point position that the part accessors
 * read. Arithmetic never works on the text itself. It turns each operand into an integer over a
 * power of ten, lets AlphasInt do the computing, and formats the result back through the parser.
 * So every result is canonical again, which lets equality compare text alone.
 */
#include "game/numbers/AlphasFloat.h"

#include "game/numbers/NumbersLog.h"

#include <charconv>
#include <cmath>

namespace Com::Orvane::Core::Utils {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool AlphasFloat::Parse(std::string_view text)
{
    // Starting from "0" means that blank or invalid input, and each form of zero, needs no further
    // write. This overwrites m_body before text is read, so text must not be a view of this
    // object's own body.
    m_body.assign(1, '0');
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsSpace(text[b]))
    {
        ++b;
    }
    while (e > b && IsSpace(text[e - 1]))
    {
        --e;
    }
    bool valid = true;
    if (b < e)
    {
        bool negative = false;
        if (text[b] == '+' || text[b] == '-')
        {
            negative = text[b] == '-';
            ++b;
        }
        size_t intBegin = b;
        while (b < e && IsDigit(text[b]))
        {
            ++b;
        }
        std::string_view intDigits = text.substr(intBegin, b - intBegin);
        std::string_view fracDigits;
        if (b < e && text[b] == '.')
        {
            size_t fracBegin = ++b;
            while (b < e && IsDigit(text[b]))
            {
                ++b;
            }
            fracDigits = text.substr(fracBegin, b - fracBegin);
        }
        // Anything left after the digits makes the text invalid, as does a lone sign or point.
        // "5." and ".5" both pass, since one side with digits is enough.
        valid = b == e && (!intDigits.empty() || !fracDigits.empty());
        if (valid)
        {
            // For all zeros the search gives npos, which min cuts to the full length, leaving an
            // empty view.
            intDigits.remove_prefix(std::min(intDigits.find_first_not_of('0'), intDigits.size()));
            // When no digit but zero is found, npos + 1 wraps to 0 and the fraction becomes empty.
            fracDigits = fracDigits.substr(0, fracDigits.find_last_not_of('0') + 1);
            // With both parts empty the value is zero and the body stays "0". The sign is dropped
            // with it, so "-0.00" equals "0".
            if (!intDigits.empty() || !fracDigits.empty())
            {
                m_body.clear();
                if (negative)
                {
                    m_body += '-';
                }
                if (intDigits.empty())
                {
                    m_body += '0';
                }
                m_body += intDigits;
                if (!fracDigits.empty())
                {
                    m_body += '.';
                    m_body += fracDigits;
                }
            }
        }
    }
    // Runs for invalid text too, so the derived fields match the zero body.
    Derive();
    return valid;
}

void AlphasFloat::Derive()
{
    size_t first = m_body.find_first_of("123456789");
    if (first == std::string::npos)
    {
        first = 0;
    }
    size_t dot = m_body.find('.');
    if (dot == std::string::npos)
    {
        m_dotIndex = static_cast<int64_t>(m_body.size()) - static_cast<int64_t>(first);
    }
    else
    {
        // A point before the first non-zero digit is itself counted in the distance, so one is
        // added back. For 0.05, dot 1 and first 3 give -1; for 0.5 the result is 0; for -3.7, dot
        // 2 and first 1 give 1.
        m_dotIndex = static_cast<int64_t>(dot) - static_cast<int64_t>(first) + (first > dot ? 1 : 0);
    }
    m_bodyNoDotNoSignal.clear();
    for (size_t i = first; i < m_body.size(); ++i)
    {
        if (m_body[i] != '.')
        {
            m_bodyNoDotNoSignal += m_body[i];
        }
    }
    if (m_bodyNoDotNoSignal.empty() || m_bodyNoDotNoSignal[0] == '-')
    {
        m_bodyNoDotNoSignal.assign(1, '0');
    }
}

void AlphasFloat::Assign(std::string_view text)
{
    if (!Parse(text))
    {
        NumbersLog::Rejected(text, "a decimal number");
    }
}

void AlphasFloat::AssignFloat(double value, bool single)
{
    if (!std::isfinite(value))
    {
        NumbersLog::Rejected(std::to_string(value), "a finite number");
        // An empty text sets the value to zero without logging a second warning.
        Parse({});
        return;
    }
    char buffer[400];
    // Narrowing back to float matters: 0.1f gives "0.1", while its widened double would print as
    // 0.10000000149011612. Fixed format avoids exponents, which Parse rejects, and even the
    // longest double fits the buffer.
    auto result = single ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value),
                                         std::chars_format::fixed)
                         : std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    Parse(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

std::string AlphasFloat::IntPart() const
{
    if (m_dotIndex <= 0)
    {
        return "0";
    }
    return m_bodyNoDotNoSignal.substr(0, static_cast<size_t>(m_dotIndex));
}

std::string AlphasFloat::FloatPart() const
{
    auto length = static_cast<int64_t>(m_bodyNoDotNoSignal.size());
    if (m_dotIndex >= length)
    {
        return "0";
    }
    if (m_dotIndex >= 0)
    {
        return m_bodyNoDotNoSignal.substr(static_cast<size_t>(m_dotIndex));
    }
    // Zeros between the point and the first non-zero digit are not in the digit string, so they
    // are put back: 0.05 has index -1 and digits "5", giving "05".
    return std::string(static_cast<size_t>(-m_dotIndex), '0') + m_bodyNoDotNoSignal;
}

int64_t AlphasFloat::FloatPartLength() const
{
    std::string part = FloatPart();
    // A real fraction ends in a non-zero digit, so "0" can only mean that there is none.
    return part == "0" ? 0 : static_cast<int64_t>(part.size());
}

AlphasInt AlphasFloat::ToComputeStringInt() const
{
    AlphasInt magnitude(IntPart());
    return IsPositive() ? magnitude : -magnitude;
}

AlphasFloat AlphasFloat::Absolute() const
{
    if (IsPositive())
    {
        return *this;
    }
    return AlphasFloat(std::string_view(m_body).substr(1));
}

AlphasFloat AlphasFloat::operator-() const
{
    if (!IsPositive())
    {
        return Absolute();
    }
    if (m_body == "0")
    {
        return *this;
    }
    std::string negated = "-";
    negated += m_body;
    return AlphasFloat(negated);
}

std::string AlphasFloat::Trim(std::string_view text)
{
    return AlphasFloat(text).Body();
}

bool AlphasFloat::TryParse(std::string_view text, AlphasFloat& out)
{
    return out.Parse(text);
}

AlphasFloat::Scaled AlphasFloat::ToScaled() const
{
    size_t dot = m_body.find('.');
    if (dot == std::string::npos)
    {
        return {AlphasInt(m_body), 0};
    }
    // Dropping the point keeps the sign in front: -0.05 becomes "-005" over scale 2, which
    // AlphasInt reads as -5.
    std::string digits = m_body.substr(0, dot) + m_body.substr(dot + 1);
    return {AlphasInt(digits), static_cast<int64_t>(m_body.size() - dot - 1)};
}

// Trailing zeros are left for Parse to strip, so 150 over scale 2 is written as "1.50" and ends as
// "1.5".
AlphasFloat AlphasFloat::FromScaled(const AlphasInt& digits, int64_t scale)
{
    if (scale <= 0)
    {
        return AlphasFloat((digits * PowerOfTen(-scale)).Body());
    }
    std::string magnitude = digits.Absolute().Body();
    auto fraction = static_cast<size_t>(scale);
    std::string text;
    text.reserve(magnitude.size() + fraction + 3);
    if (!digits.IsPositive())
    {
        text += '-';
    }
    // Too few digits to reach the point: 5 over scale 2 needs one filler zero and gives "0.05".
    // Otherwise the digits are split, as 1205 over scale 2 gives "12.05".
    if (magnitude.size() <= fraction)
    {
        text += "0.";
        text.append(fraction - magnitude.size(), '0');
        text += magnitude;
    }
    else
    {
        text.append(magnitude, 0, magnitude.size() - fraction);
        text += '.';
        text.append(magnitude, magnitude.size() - fraction, std::string::npos);
    }
    AlphasFloat r;
    r.Parse(text);
    return r;
}

// The exponent must not be negative, as it sets the string length; 0 gives 1.
AlphasInt AlphasFloat::PowerOfTen(int64_t exponent)
{
    std::string text(static_cast<size_t>(exponent) + 1, '0');
    text[0] = '1';
    return AlphasInt(text);
}

void AlphasFloat::Align(const AlphasFloat& a, const AlphasFloat& b, AlphasInt& x, AlphasInt& y,
                        int64_t& scale)
{
    Scaled sa = a.ToScaled();
    Scaled sb = b.ToScaled();
    scale = std::max(sa.scale, sb.scale);
    // Only the operand with the smaller scale is multiplied: 1.5 and 0.25 become 150 and 25 over
    // scale 2.
    x = sa.scale == scale ? sa.digits : sa.digits * PowerOfTen(scale - sa.scale);
    y = sb.scale == scale ? sb.digits : sb.digits * PowerOfTen(scale - sb.scale);
}

AlphasFloat operator+(const AlphasFloat& a, const AlphasFloat& b)
{
    AlphasInt x;
    AlphasInt y;
    int64_t scale = 0;
    AlphasFloat::Align(a, b, x, y, scale);
    return AlphasFloat::FromScaled(x + y, scale);
}

AlphasFloat operator-(const AlphasFloat& a, const AlphasFloat& b)
{
    AlphasInt x;
    AlphasInt y;
    int64_t scale = 0;
    AlphasFloat::Align(a, b, x, y, scale);
    return AlphasFloat::FromScaled(x - y, scale);
}

AlphasFloat operator*(const AlphasFloat& a, const AlphasFloat& b)
{
    AlphasFloat::Scaled sa = a.ToScaled();
    AlphasFloat::Scaled sb = b.ToScaled();
    return AlphasFloat::FromScaled(sa.digits * sb.digits, sa.scale + sb.scale);
}

AlphasFloat operator/(const AlphasFloat& a, const AlphasFloat& b)
{
    // (da / 10^sa) / (db / 10^sb) * 10^P = da * 10^(sb + P) / (db * 10^sa), truncated.
    AlphasFloat::Scaled sa = a.ToScaled();
    AlphasFloat::Scaled sb = b.ToScaled();
    // For 1 / 0.4 this is 10^51 and the denominator is 4; the quotient 25 * 10^49 over scale 50
    // reads as 2.5. A quotient below 10^-50 becomes zero.
    AlphasInt numerator = sa.digits * AlphasFloat::PowerOfTen(sb.scale + AlphasFloat::DivideResultPrecision);
    AlphasInt denominator = sb.digits * AlphasFloat::PowerOfTen(sa.scale);
    return AlphasFloat::FromScaled(numerator / denominator, AlphasFloat::DivideResultPrecision);
}

AlphasFloat operator%(const AlphasFloat& a, const AlphasFloat& b)
{
    AlphasInt x;
    AlphasInt y;
    int64_t scale = 0;
    AlphasFloat::Align(a, b, x, y, scale);
    // The common scale cancels in the quotient but stays in the remainder: 5.5 % 2 is 55 % 20 = 15
    // over scale 1, so 1.5.
    return AlphasFloat::FromScaled(x % y, scale);
}

// Text order would put "10" before "9", so the aligned integers are compared. Canonical text is
// unique for each value, which keeps this in agreement with operator==.
std::strong_ordering operator<=>(const AlphasFloat& a, const AlphasFloat& b)
{
    AlphasInt x;
    AlphasInt y;
    int64_t scale = 0;
    AlphasFloat::Align(a, b, x, y, scale);
    return x <=> y;
}

} // namespace Com::Orvane::Core::Utils
