#pragma once
// Builds one text line of a table: each value in its decimal text form followed by a TAB. The
// table writer drops the final TAB.
#include "game/config/BinaryWriterTabFile.h"

#include <cstdint>
#include <string>
#include <string_view>

class TxtWriterTabFile
{
  public:
    static constexpr const char* SPLIT_STRING = "\t";

    void Write_float(float value, std::string& line) const;
    void Write_uint(uint32_t value, std::string& line) const;
    void Write_int(int32_t value, std::string& line) const;
    void Write_ushort(uint16_t value, std::string& line) const;
    void Write_short(int16_t value, std::string& line) const;
    void Write_byte(uint8_t value, std::string& line) const;
    void Write_char(char16_t value, std::string& line) const;
    void Write_string(std::string_view value, std::string& line) const;
    void Write_vector3(const TabVector3& value, std::string& line) const;
};
