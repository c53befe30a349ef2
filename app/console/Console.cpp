/*
 * Runs text commands against a GameRun and answers each with one JSON object. RunAll reads lines
 * from a stream, and RunLine strips the comment, has Tokenize split the rest and looks the first
 * token up in a process-wide handler table. A handler returns an empty string for success or an
 * error text, and adds its own results to the answer. The state command is built into RunLine and
 * gathers its values from a second table of state fields. Both tables must be filled, by
 * RegisterBuiltinCommands among others, before lines are run, or commands come back as unknown.
 */
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace lapmerge {
namespace {

// Command and state-field tables, filled by RegisterConsoleCommands at start; no game state.
std::map<std::string, Console::Handler>& Handlers()
{
    static std::map<std::string, Console::Handler> map;
    return map;
}
std::vector<std::pair<std::string, Console::StateField>>& StateFields()
{
    // A vector rather than a map, so the fields run in the order they were added.
    static std::vector<std::pair<std::string, Console::StateField>> fields;
    return fields;
}

// Accepts the text only if strtod consumes all of it: "1.5" passes, while "", "5s", "inf" and an
// overflowing "1e999" fail. `out` is written even on failure, so callers must check the result
// first.
bool ParseSeconds(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    return end != begin && *end == '\0' && std::isfinite(out);
}

// The work of an advance grows with its length: a day of game time, which the fast-forward plays
// in well under a minute, at most. The device clock moves further at once (offline time).
constexpr double kMaxAdvanceSeconds = 86400.0;

// The device clock stays within the calendar the game's time texts can hold.
bool ClockInRange(double localTicks)
{
    // The bounds and the argument are compared as doubles, so a huge requested move is refused
    // here before anything turns it into integer ticks.
    static const double first = static_cast<double>(engine::Clock::ToTicks({1970, 1, 1, 0, 0, 0, 0}));
    static const double last = static_cast<double>(engine::Clock::ToTicks({9999, 12, 31, 23, 59, 59, 0}));
    return localTicks >= first && localTicks <= last;
}

std::string Advance(GameRun& run, const std::vector<std::string>& args, nlohmann::json& out)
{
    double seconds = 0;
    // Zero is allowed; a negative length is refused because game time only runs forward here,
    // unlike the device clock in ClockCmd.
    if (args.size() != 1 || !ParseSeconds(args[0], seconds) || seconds < 0)
    {
        return "usage: advance SECONDS (a number of seconds, 0 or more)";
    }
    if (seconds > kMaxAdvanceSeconds)
    {
        return "advance: at most a day of game time at once (" + std::to_string(int64_t(kMaxAdvanceSeconds)) +
               " seconds, under a minute of fast-forward); play longer in several advances, or move the "
               "device clock with `clock +SECONDS` for time away from the game";
    }
    if (run.HasQuit())
    {
        return "the game has quit; use restart";
    }
    run.Advance(seconds);
    out["time"] = run.World().GetTime().time;
    out["frames"] = run.World().GetTime().frameCount;
    return {};
}

std::string ClockCmd(GameRun& run, const std::vector<std::string>& args, nlohmann::json& out)
{
    auto& clock = run.World().GetClock();
    if (args.size() == 1 && !args[0].empty() && (args[0][0] == '+' || args[0][0] == '-'))
    {
        double seconds = 0;
        if (!ParseSeconds(args[0].substr(1), seconds))
        {
            return "usage: clock +SECONDS";
        }
        // The sign was cut off before parsing and is put back here: "-90" parses as 90 and moves
        // the clock by -90 seconds.
        double delta = args[0][0] == '-' ? -seconds : seconds;
        // Checked before the clock is touched, so a refused move leaves it as it was.
        if (!ClockInRange(static_cast<double>(clock.LocalTicks()) + delta * engine::Clock::TicksPerSecond))
        {
            return "clock: the clock stays between the years 1970 and 9999";
        }
        clock.Advance(delta);
    }
    else if (args.size() == 2 && args[0] == "set")
    {
        auto ticks = engine::Clock::Parse(args[1]);
        if (!ticks)
        {
            return "clock set: not a time \"" + args[1] + "\" (expected \"YYYY-MM-DD HH:MM:SS\")";
        }
        if (!ClockInRange(static_cast<double>(*ticks)))
        {
            return "clock set: the clock stays between the years 1970 and 9999";
        }
        // Setting the time must not change whether the clock runs along with game time, so that
        // setting is read before SetLocal and written back after it.
        bool follows = clock.FollowsGameTime();
        clock.SetLocal(*ticks);
        clock.SetFollowsGameTime(follows);
    }
    else
    {
        return "usage: clock +SECONDS | clock set \"YYYY-MM-DD HH:MM:SS\"";
    }
    out["clock"] = clock.LocalText();
    return {};
}

std::string NoArgs(const std::vector<std::string>& args, const char* name)
{
    return args.empty() ? std::string() : std::string("usage: ") + name + " (no arguments)";
}

} // namespace

// Fills both tables with the basic commands and fields. "state" is not among them because RunLine
// answers it before looking in the handler table; a handler registered under that name would not
// be reached.
void RegisterBuiltinCommands()
{
    Console::Register("advance", Advance);
    Console::Register("clock", ClockCmd);
    // The app's lifecycle commands take no arguments.
    const std::pair<const char*, void (GameRun::*)()> lifecycle[] = {{"pause", &GameRun::Pause},
                                                                     {"resume", &GameRun::Resume},
                                                                     {"quit", &GameRun::Quit},
                                                                     {"restart", &GameRun::Restart}};
    for (const auto& [name, action] : lifecycle)
    {
        // The handler outlives the local array, so it keeps its own copies of the name and the
        // member pointer.
        Console::Register(name, [name = std::string(name), action = action](
                                    GameRun& run, const std::vector<std::string>& a, nlohmann::json&) {
            if (auto e = NoArgs(a, name.c_str()); !e.empty())
            {
                return e;
            }
            (run.*action)();
            return std::string();
        });
    }
    Console::Register("screenshot", [](GameRun& run, const std::vector<std::string>& a, nlohmann::json& out) {
        if (a.size() != 1 || a[0].empty())
        {
            return std::string("usage: screenshot FILE (a PNG of the window as it is now)");
        }
        std::string error = run.Screenshot(a[0]);
        if (error.empty())
        {
            out["file"] = a[0];
        }
        return error;
    });
    Console::Register("echo", [](GameRun&, const std::vector<std::string>& a, nlohmann::json& out) {
        std::string text;
        for (size_t i = 0; i < a.size(); ++i)
        {
            // Arguments are joined by one space, so spacing survives only inside quotes: echo a
            // b gives "a b", echo "a   b" keeps all three spaces.
            text += (i ? " " : "") + a[i];
        }
        out["text"] = text;
        return std::string();
    });
    // The name given here serves for selection and replacement; the key in the answer is the one
    // the lambda writes, so the two must be kept the same.
    Console::AddStateField("time",
                           [](GameRun& run, nlohmann::json& s) { s["time"] = run.World().GetTime().time; });
    Console::AddStateField(
        "clock", [](GameRun& run, nlohmann::json& s) { s["clock"] = run.World().GetClock().LocalText(); });
    Console::AddStateField("paused",
                           [](GameRun& run, nlohmann::json& s) { s["paused"] = run.World().IsPaused(); });
    Console::AddStateField("quit", [](GameRun& run, nlohmann::json& s) { s["quit"] = run.HasQuit(); });
}

// A later registration under the same name replaces the earlier one. The result is always true.
bool Console::Register(const std::string& name, Handler handler)
{
    Handlers()[name] = std::move(handler);
    return true;
}

// A field whose name is already present is replaced in place and keeps its position in the run
// order.
bool Console::AddStateField(const std::string& name, StateField field)
{
    auto& fields = StateFields();
    for (auto& [n, f] : fields)
    {
        if (n == name)
        {
            f = std::move(field);
            return true;
        }
    }
    fields.emplace_back(name, std::move(field));
    return true;
}

// Splits at spaces, tabs and carriage returns, so lines with CRLF endings work. Quotes group text
// without ending a token: a"b c"d is the single token ab cd. `error` is set on failure but not
// cleared on success, so pass it in empty.
std::vector<std::string> Console::Tokenize(const std::string& line, std::string& error)
{
    std::vector<std::string> tokens;
    std::string current;
    // `has` records that a token has begun even if it holds no characters, which is how "" becomes
    // an empty argument instead of vanishing.
    bool inQuotes = false, has = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        char c = line[i];
        if (inQuotes)
        {
            // Inside quotes a backslash escapes only a quote or another backslash; before anything
            // else it stays, so "C:\new" keeps its backslash.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
            {
                current += line[++i];
            }
            else if (c == '"')
            {
                inQuotes = false;
            }
            else
            {
                current += c;
            }
        }
        else if (c == '"')
        {
            inQuotes = true;
            has = true;
        }
        else if (c == ' ' || c == '\t' || c == '\r')
        {
            if (has)
            {
                tokens.push_back(std::move(current));
                current.clear();
                has = false;
            }
        }
        else
        {
            current += c;
            has = true;
        }
    }
    if (inQuotes)
    {
        error = "unterminated quote";
    }
    // The last token has no separator after it, so it is added here, also when its quote was left
    // open; RunLine can then still name the command in its error answer.
    if (has)
    {
        tokens.push_back(std::move(current));
    }
    return tokens;
}

nlohmann::json Console::State()
{
    nlohmann::json state = nlohmann::json::object();
    engine::World::Scope scope(m_run.World());
    for (auto& [name, field] : StateFields())
    {
        field(m_run, state);
    }
    return state;
}

// Runs only the named fields, in table order whatever order is asked for. Unknown names are
// skipped silently and repeated ones have no further effect.
nlohmann::json Console::State(const std::vector<std::string>& fields)
{
    nlohmann::json state = nlohmann::json::object();
    engine::World::Scope scope(m_run.World());
    for (auto& [name, field] : StateFields())
    {
        if (std::find(fields.begin(), fields.end(), name) != fields.end())
        {
            field(m_run, state);
        }
    }
    return state;
}

// Blank and comment-only lines return null with `isCommand` false. Any other line sets it to true
// and yields an object with "cmd" and "ok", plus "error" when it fails.
nlohmann::json Console::RunLine(const std::string& rawLine, bool& isCommand)
{
    std::string line = rawLine;
    isCommand = false;
    // A '#' outside quotes starts a comment.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] == '"')
        {
            quoted = !quoted;
        }
        else if (line[i] == '#' && !quoted)
        {
            line.resize(i);
            break;
        }
    }
    std::string error;
    auto tokens = Tokenize(line, error);
    if (tokens.empty() && error.empty())
    {
        return {};
    }
    isCommand = true;
    nlohmann::json out = nlohmann::json::object();
    out["cmd"] = tokens.empty() ? std::string() : tokens[0];
    // Starts as false so that each early return below reports failure; only the two success paths
    // set it to true.
    out["ok"] = false;
    if (!error.empty())
    {
        out["error"] = error;
        return out;
    }
    std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    if (tokens[0] == "state")
    {
        if (!args.empty())
        {
            out["error"] = "usage: state (no arguments)";
            return out;
        }
        nlohmann::json state = State();
        // The fields are copied to the top level of the answer, beside "cmd" and "ok", so a state
        // field should not use those names.
        for (auto& [k, v] : state.items())
        {
            out[k] = v;
        }
        out["ok"] = true;
        return out;
    }
    auto it = Handlers().find(tokens[0]);
    if (it == Handlers().end())
    {
        out["error"] = "unknown command '" + tokens[0] + "'";
        return out;
    }
    // A standard exception from a handler becomes an error answer, so one failing command does not
    // end the session. Whatever the handler had already put in `out` stays in the answer.
    try
    {
        engine::World::Scope scope(m_run.World());
        std::string failure = it->second(m_run, args, out);
        if (!failure.empty())
        {
            out["error"] = failure;
            return out;
        }
    }
    catch (const std::exception& e)
    {
        out["error"] = std::string("command failed: ") + e.what();
        return out;
    }
    out["ok"] = true;
    return out;
}

// Runs until the input ends; neither a failed command nor quit stops the loop. The result is true
// only if each command succeeded, and also when there were none.
bool Console::RunAll(std::istream& in, std::ostream& out)
{
    bool allOk = true;
    std::string line;
    while (std::getline(in, line))
    {
        bool isCommand = false;
        nlohmann::json answer = RunLine(line, isCommand);
        if (!isCommand)
        {
            continue;
        }
        allOk = allOk && answer.value("ok", false);
        // Invalid UTF-8 from the game must not break the one-object-per-line contract.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed after each answer so that a program driving the console through a pipe can read
        // it before sending its next line.
        out.flush();
    }
    return allOk;
}

} // namespace lapmerge
