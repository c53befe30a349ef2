/*
 * Gives the table managers whole-file access in binary mode, so line endings pass unchanged, and
 * reports failures by return value.
 */
#include "game/config/IConfigManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ConfigFiles {

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Read(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // An empty file still succeeds, with an empty text.
    return !in.bad();
}

bool Write(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
    {
        // An error here is ignored because opening the file below then fails.
        std::filesystem::create_directories(parent, ec);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the result.
    out.close();
    return static_cast<bool>(out);
}

} // namespace ConfigFiles
