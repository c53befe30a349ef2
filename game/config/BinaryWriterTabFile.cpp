/*
 * Encodes table fields as bytes appended to the caller's string, in the layout that
 * BinaryReaderTabFile decodes. The typed writes end in Put, the one place that touches the target;
 * signed integers go through their unsigned twins, and a vector goes out as a string field. Fields
 * carry no type or name, so they must be read back in the order they were written.
 */
#include "game/config/BinaryWriterTabFile.h"

#include "game/config/LittleEndian.h"

#include <charconv>

void BinaryWriterTabFile::Put(const void* data, size_t n)
{
    if (m_out)
    {
        m_out->append(static_cast<const char*>(data), n);
    }
}

void BinaryWriterTabFile::Write_float(float value)
{
    // The bit pattern is stored, not a number converted to text, so the value comes back exactly.
    uint32_t bits = LittleEndian(std::bit_cast<uint32_t>(value));
    Put(&bits, 4);
}

void BinaryWriterTabFile::Write_uint(uint32_t value)
{
    value = LittleEndian(value);
    Put(&value, 4);
}

void BinaryWriterTabFile::Write_int(int32_t value)
{
    Write_uint(static_cast<uint32_t>(value));
}

void BinaryWriterTabFile::Write_ushort(uint16_t value)
{
    value = LittleEndian(value);
    Put(&value, 2);
}

void BinaryWriterTabFile::Write_short(int16_t value)
{
    Write_ushort(static_cast<uint16_t>(value));
}

void BinaryWriterTabFile::Write_byte(uint8_t value)
{
    Put(&value, 1);
}

// Takes one to three bytes: 0x20AC becomes E2 82 AC. A surrogate is encoded on its own, not joined
// with its partner.
std::string BinaryWriterTabFile::CharToUtf8(char16_t value)
{
    std::string out;
    uint32_t c = value;
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string BinaryWriterTabFile::FloatText(float value)
{
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars adds no terminating zero, so the text is built from the range it returns.
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void BinaryWriterTabFile::Write_char(char16_t value)
{
    std::string utf8 = CharToUtf8(value);
    Put(utf8.data(), utf8.size());
}

void BinaryWriterTabFile::Write_string(std::string_view value)
{
    uint32_t length = static_cast<uint32_t>(value.size());
    while (length >= 0x80)
    {
        // The high bit says that more length bytes follow: 300 is written as AC 02. The length
        // counts bytes, not characters, and an empty string is a single zero byte.
        Write_byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    Write_byte(static_cast<uint8_t>(length));
    Put(value.data(), value.size());
}

void BinaryWriterTabFile::Write_vector3(const TabVector3& value)
{
    // The text ends in a separator too: (1, 0.5, 2) becomes "1;0.5;2;".
    Write_string(FloatText(value.x) + ";" + FloatText(value.y) + ";" + FloatText(value.z) + ";");
}
