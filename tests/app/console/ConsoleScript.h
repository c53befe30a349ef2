#pragma once
// Runs a console script against a game and answers the parsed JSON answers, one per command.
#include "app/console/Console.h"
#include "app/console/GameRun.h"
#include "engine/core/Clock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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

} // namespace consoletest
