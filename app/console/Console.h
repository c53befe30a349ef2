#pragma once
// The automation console: one command a line ('#' starts a comment), one JSON object printed per
// command. Features add their own commands and snapshot fields through Register and AddStateField,
// from a register function of theirs listed in RegisterConsoleCommands.
#include "app/console/GameRun.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lapmerge {

class Console
{
  public:
    // Fills `out` (beside cmd and ok); returns an error text, or empty on success.
    using Handler =
        std::function<std::string(GameRun& run, const std::vector<std::string>& args, nlohmann::json& out)>;
    using StateField = std::function<void(GameRun& run, nlohmann::json& state)>;

    static bool Register(const std::string& name, Handler handler);
    static bool AddStateField(const std::string& name, StateField field);

    explicit Console(GameRun& run) : m_run(run) {}

    // Runs one line; returns the answer (nullopt-like empty object for blank and comment lines).
    nlohmann::json RunLine(const std::string& line, bool& isCommand);
    // Runs every line of `in`, printing one JSON line per command; false if any command failed.
    bool RunAll(std::istream& in, std::ostream& out);

    static std::vector<std::string> Tokenize(const std::string& line, std::string& error);
    nlohmann::json State();
    // Only the named fields, for a driver that reads a few of them often.
    nlohmann::json State(const std::vector<std::string>& fields);

  private:
    GameRun& m_run;
};

} // namespace lapmerge
