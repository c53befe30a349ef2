/*
 * Appends one typed value at a time to the caller's line as text and closes each with
 * SPLIT_STRING, the last field of a line included.
 */
#include "game/config/TxtWriterTabFile.h"

void TxtWriterTabFile::Write_float(float value, std::string& line) const
{
    line += BinaryWriterTabFile::FloatText(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_uint(uint32_t value, std::string& line) const
{
    line += std::to_string(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_int(int32_t value, std::string& line) const
{
    line += std::to_string(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_ushort(uint16_t value, std::string& line) const
{
    line += std::to_string(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_short(int16_t value, std::string& line) const
{
    line += std::to_string(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_byte(uint8_t value, std::string& line) const
{
    // The byte is promoted to int, so 65 is written as "65" and not as the letter A.
    line += std::to_string(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_char(char16_t value, std::string& line) const
{
    line += BinaryWriterTabFile::CharToUtf8(value);
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_string(std::string_view value, std::string& line) const
{
    // Copied without escaping, so the value must not contain SPLIT_STRING.
    line += value;
    line += SPLIT_STRING;
}
void TxtWriterTabFile::Write_vector3(const TabVector3& value, std::string& line) const
{
    // The three parts form one field; a semicolon follows z as well, before the field separator.
    line += BinaryWriterTabFile::FloatText(value.x) + ";" + BinaryWriterTabFile::FloatText(value.y) + ";" +
            BinaryWriterTabFile::FloatText(value.z) + ";";
    line += SPLIT_STRING;
}
