/*
 * Loads a JSON file from the persistent data directory into one string.
 */
#include "game/config/JsonDataFileUtils.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"

#include <cerrno>
#include <cstring>
#include <fstream>

std::optional<std::string> JsonDataFileUtils::GetContentForSandbox(const std::string& jsonPath)
{
    std::string file = engine::World::Current().PersistentDataPath() + "/" + jsonPath + JSON_EXTENSION;
    std::ifstream in(file);
    if (!in)
    {
        Com::Orvane::Core::OVDebug::Warning("未找到json文件：" + file + " " + std::strerror(errno));
        return std::nullopt;
    }
    std::string content, line;
    while (std::getline(in, line))
    {
        // getline removes only the LF, so the CR of a CR LF ending is dropped here.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        // Lines join directly: "{" and "}" become "{}".
        content += line;
    }
    return content;
}
