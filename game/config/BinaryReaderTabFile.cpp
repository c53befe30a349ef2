/*
 * Decodes table fields from a byte view through one cursor. Take checks the remaining length,
 * copies the bytes and moves the cursor for the other reads; the string read uses it for the
 * length prefix and then cuts out the text itself. A failure is sticky, so a caller can read a
 * whole record and test Failed() once. The view does not own its bytes, which must outlive the
 * reader.
 */
#include "game/config/BinaryReaderTabFile.h"

#include "game/config/LittleEndian.h"

#include <cstring>

bool BinaryReaderTabFile::Take(void* out, size_t n)
{
    // The cursor never passes the end, so the subtraction cannot wrap: with 10 bytes and the
    // cursor at 8, a 4-byte read finds 2 left and fails without moving.
    if (!m_bytes || m_failed || m_bytes->size() - m_pos < n)
    {
        // Without a reader the defaults are the normal answer, not a failure.
        m_failed = m_bytes.has_value();
        return false;
    }
    std::memcpy(out, m_bytes->data() + m_pos, n);
    m_pos += n;
    return true;
}

float BinaryReaderTabFile::Read_float()
{
    uint32_t bits = 0;
    if (!Take(&bits, 4))
    {
        return 0.0f;
    }
    return std::bit_cast<float>(LittleEndian(bits));
}

uint32_t BinaryReaderTabFile::Read_uint()
{
    uint32_t v = 0;
    return Take(&v, 4) ? LittleEndian(v) : 0u;
}

int32_t BinaryReaderTabFile::Read_int()
{
    uint32_t v = 0;
    // -1 can also be a stored value, so Failed() has to tell the two apart.
    return Take(&v, 4) ? static_cast<int32_t>(LittleEndian(v)) : -1;
}

uint16_t BinaryReaderTabFile::Read_ushort()
{
    uint16_t v = 0;
    return Take(&v, 2) ? LittleEndian(v) : uint16_t{0};
}

int16_t BinaryReaderTabFile::Read_short()
{
    uint16_t v = 0;
    return Take(&v, 2) ? static_cast<int16_t>(LittleEndian(v)) : int16_t{-1};
}

uint8_t BinaryReaderTabFile::Read_byte()
{
    uint8_t v = 0;
    return Take(&v, 1) ? v : uint8_t{0};
}

char16_t BinaryReaderTabFile::Read_char()
{
    uint8_t lead = 0;
    if (!Take(&lead, 1))
    {
        return 0;
    }
    // The lead byte gives the count of bytes that follow. Four-byte forms are refused, as their
    // code points do not fit one char16_t. E2 82 AC has two extra bytes and gives 0x20AC.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0)
    {
        m_failed = true;
        return 0;
    }
    uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : (lead & 0x0Fu);
    for (int i = 0; i < extra; ++i)
    {
        uint8_t next = 0;
        if (!Take(&next, 1) || (next & 0xC0) != 0x80)
        {
            m_failed = true;
            return 0;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    return static_cast<char16_t>(code);
}

void BinaryReaderTabFile::Read_string(std::string& out)
{
    out.clear();
    if (!m_bytes)
    {
        return;
    }
    uint32_t length = 0;
    for (int shift = 0;; shift += 7)
    {
        // A length needs at most five groups of seven bits.
        if (shift > 28)
        {
            m_failed = true;
            return;
        }
        uint8_t b = 0;
        if (!Take(&b, 1))
        {
            return;
        }
        // The lowest seven bits come first: AC 02 gives 0x2C + (2 << 7) = 300.
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
        {
            break;
        }
    }
    if (m_failed || m_bytes->size() - m_pos < length)
    {
        m_failed = true;
        return;
    }
    out.assign(m_bytes->substr(m_pos, length));
    m_pos += length;
}

std::string BinaryReaderTabFile::Read_string()
{
    std::string text;
    Read_string(text);
    return text;
}
