#pragma once
// Writes the fields of the binary table form one by one (see BinaryReaderTabFile); without a
// target it writes nothing.
#include <cstdint>
#include <string>
#include <string_view>

struct TabVector3
{
    float x = 0, y = 0, z = 0;
    bool operator==(const TabVector3&) const = default;
};

class BinaryWriterTabFile
{
  public:
    BinaryWriterTabFile() = default;
    explicit BinaryWriterTabFile(std::string* out) : m_out(out) {}

    void Write_float(float value);
    void Write_uint(uint32_t value);
    void Write_int(int32_t value);
    void Write_ushort(uint16_t value);
    void Write_short(int16_t value);
    void Write_byte(uint8_t value);
    void Write_char(char16_t value);
    void Write_string(std::string_view value);
    void Write_vector3(const TabVector3& value);

    // UTF-8 of one UTF-16 code unit, and the shortest decimal text that reads back to the float.
    static std::string CharToUtf8(char16_t value);
    static std::string FloatText(float value);

  private:
    void Put(const void* data, size_t n);

    std::string* m_out = nullptr;
};
