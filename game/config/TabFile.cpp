/*
 * Splits a text into a title row and rows of cells, then converts cells of the current row on
 * request. The cursor starts before the first record, so a caller must call Next before reading.
 * Lookups by name resolve to an index through ColumnIndex, and every getter fetches its cell
 * through getValueString, which checks the bounds. The Get templates and the GetInt32 group share
 * the same parsers but differ in what they log for a missing column or cell.
 */
#include "game/config/TabFile.h"
#include "game/core/DataUtils.h"

#include "game/core/OVDebug.h"

#include <charconv>
#include <limits>

using Com::Orvane::Core::Utils::StringUtils;

using Com::Orvane::Core::OVDebug;

namespace {

// A fixed ASCII set, independent of the locale.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

// Digits only after an optional sign; from_chars alone would also take a leading '+' as an error.
template <typename T> bool ParseInteger(std::string_view text, T& out, bool allowMinus)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Unsigned cells refuse any minus sign, even "-0". A lone sign fails too.
    if (text.empty() || (negative && !allowMinus))
    {
        return false;
    }
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
    }
    int64_t magnitude = 0;
    for (char c : text)
    {
        magnitude = magnitude * 10 + (c - '0');
        // Stopping above 2^33 keeps the sum far from overflowing int64_t however long the text is,
        // while every 32-bit value still passes. The magnitude is built without its sign, so
        // -2147483648 also fits.
        if (magnitude > int64_t{1} << 33)
        {
            return false;
        }
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<int64_t>(std::numeric_limits<T>::max()))
    {
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

template <typename T> bool ParseReal(std::string_view text, T& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus. With the plus removed, "+-5" would otherwise be
        // read as -5.
        if (!text.empty() && text.front() == '-')
        {
            return false;
        }
    }
    if (text.empty())
    {
        return false;
    }
    // Only decimal numbers: from_chars would also accept "inf" and "nan".
    for (char c : text)
    {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
        {
            return false;
        }
    }
    T value{};
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be consumed: "1.5.2" stops after "1.5" and fails. A value out of range
    // fails as well, and out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size())
    {
        return false;
    }
    out = value;
    return true;
}

} // namespace

TabFile::TabFile(std::string strFileName, std::string_view strContent) : m_fileName(std::move(strFileName))
{
    std::vector<std::string> lines = StringUtils::Split(strContent, "\r\n", true);
    // An empty text (a missing resource) gives a table with no columns and no records.
    if (!lines.empty())
    {
        // The first non-empty line is the title. Empty cells are kept, unlike empty lines, so that
        // later cells stay under their own column.
        m_title = StringUtils::Split(lines[0], "\t", false);
        m_body.reserve(lines.size() - 1);
        for (size_t i = 1; i < lines.size(); ++i)
        {
            m_body.push_back(StringUtils::Split(lines[i], "\t", false));
        }
    }
    m_currentLine = -1;
}

bool TabFile::Next()
{
    // The cursor keeps growing when called past the end; reads there get null until Begin or
    // SetCurrentLine moves it back.
    ++m_currentLine;
    return m_currentLine < Count();
}

int TabFile::ColumnIndex(std::string_view strColName) const
{
    for (size_t i = 0; i < m_title.size(); ++i)
    {
        if (m_title[i] == strColName)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A row may have fewer cells than the title, so the index is checked against the row itself. The
// pointer refers into m_body and must not outlive the table.
const std::string* TabFile::getValueString(int nColIndex)
{
    if (m_currentLine < 0 || m_currentLine >= Count() || nColIndex < 0 ||
        nColIndex >= static_cast<int>(m_body[static_cast<size_t>(m_currentLine)].size()))
    {
        OVDebug::Error("TabFile:" + m_fileName + " Wrong ColIndex: " + std::to_string(nColIndex) +
                       " At Line: " + std::to_string(m_currentLine));
        return nullptr;
    }
    return &m_body[static_cast<size_t>(m_currentLine)][static_cast<size_t>(nColIndex)];
}

// The logged line is the record index from 0, which counts neither the title nor dropped empty
// lines.
void TabFile::LogWrongFormat(int nColIndex) const
{
    OVDebug::ErrorFormat("TabFile: {0} Wrong Format: {1}:{2}", m_fileName, nColIndex, m_currentLine);
}

void TabFile::LogWrongFormatPlain(int nColIndex) const
{
    OVDebug::Error("TabFile: " + m_fileName + "Wrong Format: " + std::to_string(nColIndex) + " : " +
                   std::to_string(m_currentLine));
}

// Spaces around the number are accepted. On failure out is left untouched, so callers can preset a
// default.
bool TabFile::ParseInt32(std::string_view text, int32_t& out)
{
    return ParseInteger(text, out, true);
}
bool TabFile::ParseUInt32(std::string_view text, uint32_t& out)
{
    return ParseInteger(text, out, false);
}
bool TabFile::ParseDouble(std::string_view text, double& out)
{
    return ParseReal(text, out);
}
bool TabFile::ParseFloat(std::string_view text, float& out)
{
    return ParseReal(text, out);
}

template <> int32_t TabFile::Get<int32_t>(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    int32_t value = 0;
    // A missing cell logs twice here, once in getValueString for the index and once for the
    // format.
    if (!cell || !ParseInt32(*cell, value))
    {
        LogWrongFormat(nColIndex);
        return 0;
    }
    return value;
}

template <> uint32_t TabFile::Get<uint32_t>(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    uint32_t value = 0;
    if (!cell || !ParseUInt32(*cell, value))
    {
        LogWrongFormat(nColIndex);
        return 0;
    }
    return value;
}

// Parses straight to float, whereas GetFloat parses a double and narrows it; rounding twice can
// change the last bit.
template <> float TabFile::Get<float>(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    float value = 0;
    if (!cell || !ParseFloat(*cell, value))
    {
        LogWrongFormat(nColIndex);
        return 0;
    }
    return value;
}

template <> double TabFile::Get<double>(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    double value = 0;
    if (!cell || !ParseDouble(*cell, value))
    {
        LogWrongFormat(nColIndex);
        return 0;
    }
    return value;
}

// A missing cell is null; records keep it as the empty text.
template <> std::string TabFile::Get<std::string>(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    return cell ? *cell : std::string();
}

void TabFile::GetInto(std::string_view strColName, std::string& out)
{
    int index = ColumnIndex(strColName);
    // A missing column skips getValueString and so stays silent, while a row too short for the
    // column logs.
    const std::string* cell = index < 0 ? nullptr : getValueString(index);
    if (cell)
    {
        out = *cell;
    }
    else
    {
        // Clearing matters when a record is reused, since the field would otherwise keep its
        // previous text.
        out.clear();
    }
}

int32_t TabFile::GetInt32(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    int32_t value = 0;
    // A missing cell gives 0 with only the wrong-index log line. The overload by name passes -1
    // for an unknown column, so that case logs too, unlike Get by name.
    if (cell && !ParseInt32(*cell, value))
    {
        LogWrongFormatPlain(nColIndex);
        return 0;
    }
    return value;
}

uint32_t TabFile::GetUInt32(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    uint32_t value = 0;
    if (cell && !ParseUInt32(*cell, value))
    {
        LogWrongFormatPlain(nColIndex);
        return 0;
    }
    return value;
}

double TabFile::GetDouble(int nColIndex)
{
    const std::string* cell = getValueString(nColIndex);
    double value = 0;
    // GetFloat also comes through here, so its bad cells are logged by this method.
    if (cell && !ParseDouble(*cell, value))
    {
        LogWrongFormatPlain(nColIndex);
        return 0;
    }
    return value;
}
