#pragma once
// The simulator's progress on a terminal: one line, written over itself, with the game day the
// players have reached (the furthest behind of those still playing), the rows made so far and how
// many players are still running. Nothing is written when standard error is not a terminal.
#include <chrono>
#include <cstdio>
#include <string>

namespace lapmerge {

class SimProgress
{
  public:
    // Shown on `out` when it is a terminal (or when `force`), for a run of `days` game days.
    explicit SimProgress(std::FILE* out, double days, bool force = false);
    ~SimProgress() { End(); }
    SimProgress(const SimProgress&) = delete;
    SimProgress& operator=(const SimProgress&) = delete;

    bool Shown() const { return m_shown; }
    // The players' state now; written at most a few times a second, and always when `running` changed.
    void Update(int minute, long long rows, int running, int players);
    // Clears the line, so that what is written after it starts on a clean line.
    void End();

    // The line for that state.
    static std::string Line(int minute, double days, long long rows, int running, int players);

  private:
    std::FILE* m_out;
    double m_days;
    bool m_shown;
    bool m_written = false;
    int m_lastRunning = -1;
    size_t m_lastLength = 0;
    std::chrono::steady_clock::time_point m_lastAt{};
};

} // namespace lapmerge
