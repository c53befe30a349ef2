#pragma once
// What the console tests share: a game started on the tests' fixed clock, a script played against
// it with the parsed JSON answers, one per command, and a fixture holding one such game.
#include "app/console/Console.h"
#include "app/console/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The console line that marks the first guide as done, as the save of a player who finished it
// says. Macros, so that they join the string literals of a script:
// Play(run, "advance 1\n" PAST_THE_GUIDE "buy 1\n").
#define PAST_THE_GUIDE_LINE "set IsFristGuideOver 1"
#define PAST_THE_GUIDE PAST_THE_GUIDE_LINE "\n"

namespace consoletest {

// A game started on the tests' fixed clock (2026-12-22 08:00, UTC), past the first guide.
inline lapmerge::RunOptions FixedStart(uint64_t seed)
{
    lapmerge::RunOptions o;
    o.skipFirstGuide = true;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = seed;
    return o;
}

// The same game at the first start of a new player: the first guide runs.
inline lapmerge::RunOptions FixedFirstStart(uint64_t seed)
{
    lapmerge::RunOptions o = FixedStart(seed);
    o.skipFirstGuide = false;
    return o;
}

inline std::vector<nlohmann::json> Play(lapmerge::GameRun& run, const std::string& script)
{
    lapmerge::Console console(run);
    std::istringstream in(script);
    std::ostringstream out;
    console.RunAll(in, out);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
    {
        answers.push_back(nlohmann::json::parse(line));
    }
    return answers;
}

// One game for a test, with the commands most tests use.
class ConsoleRun : public ::testing::Test
{
  protected:
    explicit ConsoleRun(lapmerge::RunOptions options = FixedStart(7)) : run(std::move(options)) {}

    // The answer to one console line.
    nlohmann::json Line(const std::string& line) { return Play(run, line + "\n").at(0); }
    nlohmann::json State() { return Line("state"); }
    // Runs fn inside the game's world.
    template <typename F> auto In(F fn)
    {
        engine::World::Scope scope(run.World());
        return fn();
    }

    lapmerge::GameRun run;
};

} // namespace consoletest
