#include "app/sim/SimProgress.h"

#include <unistd.h>

#include <algorithm>

namespace lapmerge {

namespace {

// A terminal is written to about four times a second: more is only flicker.
constexpr auto kEvery = std::chrono::milliseconds(250);

} // namespace

SimProgress::SimProgress(std::FILE* out, double days, bool force)
    : m_out(out), m_days(days), m_shown(out && (force || ::isatty(::fileno(out)) == 1))
{
}

std::string SimProgress::Line(int minute, double days, long long rows, int running, int players)
{
    char text[160];
    std::snprintf(text, sizeof text,
                  "lapmerge-sim: game day %.2f of %.4g, %lld rows, %d of %d players running",
                  std::max(0, minute) / 1440.0, days, rows, running, players);
    return text;
}

void SimProgress::Update(int minute, long long rows, int running, int players)
{
    if (!m_shown)
    {
        return;
    }
    auto now = std::chrono::steady_clock::now();
    if (m_written && running == m_lastRunning && now - m_lastAt < kEvery)
    {
        return;
    }
    std::string line = Line(minute, m_days, rows, running, players);
    // Written over the last one; a shorter line blanks what the longer one left.
    size_t length = line.size();
    line.append(m_lastLength > length ? m_lastLength - length : 0, ' ');
    std::fprintf(m_out, "\r%s", line.c_str());
    std::fflush(m_out);
    m_written = true;
    m_lastRunning = running;
    m_lastLength = length;
    m_lastAt = now;
}

void SimProgress::End()
{
    if (!m_written)
    {
        return;
    }
    std::fprintf(m_out, "\r%s\r", std::string(m_lastLength, ' ').c_str());
    std::fflush(m_out);
    m_written = false;
    m_lastLength = 0;
}

} // namespace lapmerge
