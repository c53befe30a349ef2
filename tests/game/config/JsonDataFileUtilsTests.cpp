/*
 * Writes a small JSON file into a temporary persistent data directory and reads it back by its
 * bare name, then checks that a missing file gives no value and one warning in the opened log.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/config/JsonDataFileUtils.h"
#include "game/core/OVDebug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

TEST(JsonDataFileUtils, JoinsLinesAndWarnsWhenMissing)
{
    engine::World world;
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-json-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    world.SetPersistentDataPath(dir.string());
    {
        std::ofstream out(dir / "data.json");
        // Both CR LF and bare LF are removed, while the space that starts the second line stays.
        out << "{\"a\":\r\n 1,\n\"b\": 2}\n";
    }
    EXPECT_EQ(JsonDataFileUtils::GetContentForSandbox("data"), "{\"a\": 1,\"b\": 2}");
    engine::LogCapture capture;
    Com::Orvane::Core::OVDebug::SetCloseDebug(false);
    EXPECT_FALSE(JsonDataFileUtils::GetContentForSandbox("missing").has_value());
    Com::Orvane::Core::OVDebug::SetCloseDebug(true);
    EXPECT_TRUE(capture.Contains("未找到json文件："));
    std::filesystem::remove_all(dir);
}
