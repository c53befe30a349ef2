// Console pointer commands, in screen pixels with the origin at the bottom left: press, move,
// release, and the tapat / dragpath shorthands that play out over the following frames.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/input/Input.h"

#include <cmath>

namespace lapmerge {
namespace {

// Succeeds only with exactly count finite numbers, so callers may index out without checking its
// size. After a failure out may hold the numbers parsed so far and must not be used.
bool Numbers(const std::vector<std::string>& args, size_t count, std::vector<float>& out)
{
    if (args.size() != count)
    {
        return false;
    }
    out.clear();
    for (const auto& a : args)
    {
        char* end = nullptr;
        float v = std::strtof(a.c_str(), &end);
        // The whole argument has to be a number: "12px" stops at the p and is refused. An empty
        // argument needs its own test because parsing ends on its terminator, just as for a good
        // number. The finite test turns away "nan", "inf" and overflowing values such as "1e50".
        if (a.empty() || *end != '\0' || !std::isfinite(v))
        {
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Looked up on each call and not kept, since a restart replaces the world and its input with it.
engine::Input& In()
{
    return engine::World::Current().Get<engine::Input>();
}

} // namespace

void RegisterInputCommands()
{
    Console::Register("press",
                      [](GameRun&, const std::vector<std::string>& a, nlohmann::json&) -> std::string {
                          std::vector<float> v;
                          if (!Numbers(a, 2, v))
                          {
                              return "usage: press X Y (screen pixels)";
                          }
                          In().Press(v[0], v[1]);
                          return {};
                      });
    Console::Register("move",
                      [](GameRun&, const std::vector<std::string>& a, nlohmann::json&) -> std::string {
                          std::vector<float> v;
                          if (!Numbers(a, 2, v))
                          {
                              return "usage: move X Y (screen pixels)";
                          }
                          In().Move(v[0], v[1]);
                          return {};
                      });
    Console::Register("release",
                      [](GameRun&, const std::vector<std::string>& a, nlohmann::json&) -> std::string {
                          // Extra arguments are refused so that "release 10 20" is not mistaken
                          // for a release at that point.
                          if (!a.empty())
                          {
                              return "usage: release (no arguments)";
                          }
                          In().Release();
                          return {};
                      });
    Console::Register("tapat",
                      [](GameRun&, const std::vector<std::string>& a, nlohmann::json&) -> std::string {
                          std::vector<float> v;
                          if (!Numbers(a, 2, v))
                          {
                              return "usage: tapat X Y (screen pixels)";
                          }
                          // Only starts the tap; frames must be advanced before the game has seen
                          // all of it.
                          In().TapAt(v[0], v[1]);
                          return {};
                      });
    Console::Register("dragpath",
                      [](GameRun&, const std::vector<std::string>& a, nlohmann::json&) -> std::string {
                          std::vector<float> v;
                          // The duration is read only after Numbers has proved there are five
                          // values. Zero seconds is accepted, a negative time gets the usage text.
                          if (!Numbers(a, 5, v) || v[4] < 0)
                          {
                              return "usage: dragpath X1 Y1 X2 Y2 SECONDS";
                          }
                          // For example, "dragpath 100 200 300 200 0.5" drags from (100, 200) to
                          // (300, 200) in half a second.
                          In().DragPath(v[0], v[1], v[2], v[3], v[4]);
                          return {};
                      });
}

} // namespace lapmerge
