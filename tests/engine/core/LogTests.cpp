/*
 * Tests where a log line ends up as sinks are replaced, nested and put back. The sink and the
 * minimum level are reached through static calls, so a change lasts beyond the test that made it
 * unless it is undone. Captures undo theirs at the end of their scope, which is why the inner ones
 * sit in blocks of their own.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, CapturesNestAndRestoreTheSinkBeforeThem)
{
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Log::Warningf("table {} row {}: {}", "Hero", 3, "bad price");
        EXPECT_EQ(inner.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(inner.Contains("table Hero row 3: bad price"));
    }
    engine::Log::Error("after");
    ASSERT_EQ(outer.Lines().size(), 1u) << "the inner capture kept its line to itself";
    EXPECT_EQ(outer.Lines()[0].text, "after");
    EXPECT_EQ(outer.Lines()[0].level, engine::LogLevel::Error);
}

TEST(Log, AForwardingCapturePassesLinesOnAndTheMinimumLevelDropsLowerOnes)
{
    engine::LogCapture outer;
    {
        engine::LogCapture inner(true);
        engine::Log::Info("one");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    EXPECT_TRUE(outer.Contains("one"));

    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    engine::Log::Info("dropped");
    engine::Log::Warning("kept");
    // Put back before the checks, so that lines logged later are not dropped.
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    EXPECT_FALSE(outer.Contains("dropped"));
    EXPECT_TRUE(outer.Contains("kept"));
}

TEST(Log, SetSinkHandsBackThePreviousSink)
{
    std::vector<std::string> mine;
    auto previous =
        engine::Log::SetSink([&mine](engine::LogLevel, std::string_view s) { mine.emplace_back(s); });
    engine::Log::Info("to mine");
    // The lambda refers to the local mine, so it must be out of the log before the test returns.
    auto restored = engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(mine, (std::vector<std::string>{"to mine"}));
    restored(engine::LogLevel::Info, "called directly");
    EXPECT_EQ(mine.size(), 2u) << "the sink handed back is the one that was set";
    EXPECT_STREQ(engine::LogLevelName(engine::LogLevel::Warning), "WARNING");
}

} // namespace
