#pragma once
// Runs a console script against a game and answers the parsed JSON answers, one per command.
#include "app/console/Console.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace consoletest {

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
