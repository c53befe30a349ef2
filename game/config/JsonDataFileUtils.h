#pragma once
// JSON data files kept in the game's persistent data directory.
#include <optional>
#include <string>

class JsonDataFileUtils
{
  public:
    static constexpr const char* JSON_EXTENSION = ".json";
    // The file's lines joined without line breaks; nullopt (and a warning) when it cannot be opened.
    static std::optional<std::string> GetContentForSandbox(const std::string& jsonPath);
};
