#pragma once
// Reads the fields of the binary table form one by one: little-endian integers, IEEE floats,
// UTF-8 chars and strings with a 7-bit length prefix. Reading past the end (a truncated file) sets
// Failed() and answers the no-reader defaults, so a corrupt file cannot crash the loader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BinaryReaderTabFile
{
  public:
    BinaryReaderTabFile() = default;
    explicit BinaryReaderTabFile(std::string_view bytes) : m_bytes(bytes) {}

    bool Failed() const { return m_failed; }
    size_t Position() const { return m_pos; }
    bool AtEnd() const { return !m_bytes || m_pos >= m_bytes->size(); }

    float Read_float();
    uint32_t Read_uint();
    int32_t Read_int();
    uint16_t Read_ushort();
    int16_t Read_short();
    uint8_t Read_byte();
    char16_t Read_char();
    std::string Read_string();
    // Reads into a field in place, without a temporary text.
    void Read_string(std::string& out);

  private:
    bool Take(void* out, size_t n);

    std::optional<std::string_view> m_bytes;
    size_t m_pos = 0;
    bool m_failed = false;
};
