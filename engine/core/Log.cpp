/*
 * Passes log lines that reach the minimum level to one sink shared by the whole process. A
 * LogCapture installs itself as that sink when built and puts the former one back when destroyed,
 * so nested captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view message)
{
    // The precision gives the length, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

struct LogState
{
    Log::Sink sink = StderrSink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State()
{
    // Built on first use, so code running during static initialisation can already log.
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Error:
        return "ERROR";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message)
{
    auto& state = State();
    if (level < state.minimum || !state.sink)
    {
        return;
    }
    state.sink(level, message);
}

Log::Sink Log::SetSink(Sink sink)
{
    auto previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    State().minimum = level;
}

LogCapture::LogCapture(bool forward) : m_forward(forward)
{
    // The sink holds this, so the capture must stay at its address while installed. Lines under
    // the minimum level don't arrive here and are not counted.
    m_previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        m_lines.push_back({level, std::string(text)});
        if (m_forward && m_previous)
        {
            m_previous(level, text);
        }
    });
}

LogCapture::~LogCapture()
{
    Log::SetSink(std::move(m_previous));
}

int LogCapture::Count(LogLevel level) const
{
    int n = 0;
    for (const auto& line : m_lines)
    {
        n += line.level == level ? 1 : 0;
    }
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const auto& line : m_lines)
    {
        if (line.text.find(fragment) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

} // namespace engine
