/*
 * Checks the console's contract with scripts: one JSON object a command, clear errors that do not
 * stop the run, screenshots, restarts that keep the save, and pointer input. RunScript() plays a
 * script on a game started from Options() and returns the answers along with the overall result of
 * RunAll(). A smoke test also boots the game, plays a short session with a pause in it and looks
 * into the scene for the loading view.
 */
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/boot/SystemBootStrap.h"
#include "game/modules/loading/LoadingView.h"
#include "game/ui/BasicViewManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace {

lapmerge::RunOptions Options()
{
    lapmerge::RunOptions o;
    o.skipFirstGuide = true;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    // The clock ticks are local time, so this offset must not be added when the clock is printed:
    // a start at 08:00:00 still reads 08:00:01 after 1.5 s.
    o.utcOffsetSeconds = 3600;
    o.seed = 7;
    return o;
}

// Sets ok to what RunAll() returned, which is false as soon as one command in the script failed,
// even if later ones succeeded.
std::vector<nlohmann::json> RunScript(lapmerge::GameRun& run, const std::string& script, bool& ok)
{
    lapmerge::Console console(run);
    std::istringstream in(script);
    std::ostringstream out;
    ok = console.RunAll(in, out);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line))
    {
        // Parsing without exceptions lets a bad line be reported with its text. The discarded
        // value is still added, so the later answers keep their positions.
        auto j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
        answers.push_back(j);
    }
    return answers;
}

TEST(Console, EveryCommandAnswersOneJsonObject)
{
    // Declared before the game, so error lines logged while it starts are counted too.
    engine::LogCapture capture;
    lapmerge::GameRun run(Options());
    bool ok = false;
    // The comment and the blank line give no answer, which leaves ten for the ten commands. The
    // run of spaces in the echo checks that words are split and joined again with one space.
    auto answers = RunScript(run, R"(# a comment line

echo hello   world
advance 1.5
state
clock +3600
clock set "2027-01-01 00:00:00"
pause
resume
restart
state
quit
)",
                             ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(answers.size(), 10u);
    const char* cmds[] = {"echo",  "advance", "state",   "clock", "clock",
                          "pause", "resume",  "restart", "state", "quit"};
    for (size_t i = 0; i < answers.size(); ++i)
    {
        EXPECT_EQ(answers[i]["cmd"], cmds[i]);
        EXPECT_EQ(answers[i]["ok"], true) << answers[i].dump();
    }
    EXPECT_EQ(answers[0]["text"], "hello world");
    EXPECT_DOUBLE_EQ(answers[2]["time"].template get<double>(), 1.5);
    EXPECT_EQ(answers[2]["clock"], "2026-12-22 08:00:01") << "the device clock moves with play time";
    EXPECT_TRUE(answers[2]["views"].is_array());
    EXPECT_EQ(answers[4]["clock"], "2027-01-01 00:00:00");
    // Play time starts again from 0 after the restart, while the clock set earlier in the script
    // stays, as the next check shows.
    EXPECT_DOUBLE_EQ(answers[8]["time"].template get<double>(), 0.0) << "a restart is a new run";
    EXPECT_EQ(answers[8]["clock"], "2027-01-01 00:00:00");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST(Console, MalformedCommandsFailClearlyAndTheRunGoesOn)
{
    lapmerge::GameRun run(Options());
    bool ok = true;
    // Eight bad commands and a good one: an unknown name, missing, negative and non-numeric
    // arguments, a date that is no date, a clock shift without its sign, an extra argument and an
    // unclosed quote. The closing advance shows that the game still takes commands.
    auto answers = RunScript(run,
                             "nosuch 1\nadvance\nadvance -1\nadvance abc\nclock set \"yesterday\"\nclock "
                             "5\nstate x\necho \"open\nadvance 0.5\n",
                             ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(answers.size(), 9u);
    for (size_t i = 0; i + 1 < answers.size(); ++i)
    {
        EXPECT_EQ(answers[i]["ok"], false) << answers[i].dump();
        // dump() keeps the quotes, so an empty message would be 2 characters long; anything above
        // that has text in it.
        EXPECT_FALSE(answers[i]["error"].dump().size() <= 2);
    }
    EXPECT_EQ(answers.back()["ok"], true);
}

// Only the window can take a screenshot: a headless run says so, and a failed write is no success.
TEST(Console, ScreenshotNeedsTheWindowAndReportsAFailedWrite)
{
    lapmerge::GameRun run(Options());
    bool ok = true;
    auto path =
        std::filesystem::temp_directory_path() / ("lapmerge-shot-" + std::to_string(getpid()) + ".png");
    // No writer has been set yet. A file name then fails for want of a window, while a missing
    // name fails with the usage text.
    auto a = RunScript(run, "screenshot " + path.string() + "\nscreenshot\n", ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(a[0]["error"].get<std::string>().find("headless"), std::string::npos) << a[0].dump();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(a[1]["error"].get<std::string>().find("usage: screenshot FILE"), std::string::npos);

    std::vector<std::string> asked;
    // The writer answers with an error text, and an empty one means the file was written. This one
    // records the names it is given and refuses full.png, so both outcomes can be seen without a
    // window.
    run.SetScreenshotWriter([&](const std::string& p) {
        asked.push_back(p);
        return p == "full.png" ? std::string("screenshot: cannot write full.png") : std::string();
    });
    a = RunScript(run, "screenshot shot.png\nscreenshot full.png\n", ok);
    EXPECT_EQ(asked, (std::vector<std::string>{"shot.png", "full.png"}));
    EXPECT_EQ(a[0]["ok"], true);
    EXPECT_EQ(a[0]["file"], "shot.png");
    EXPECT_EQ(a[1]["ok"], false);
    EXPECT_EQ(a[1]["error"], "screenshot: cannot write full.png");
}

TEST(Console, RestartKeepsTheSave)
{
    auto dir = std::filesystem::temp_directory_path() / ("lapmerge-console-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto options = Options();
    // The save has a file of its own in a directory that is removed at the end; the inner block
    // destroys the game first, so the file is no longer in use by then.
    options.savePath = (dir / "save.db").string();
    {
        lapmerge::GameRun run(options);
        run.World().Store().SetString("probe", "kept");
        run.Restart();
        EXPECT_EQ(run.World().Store().GetString("probe", ""), "kept");
    }
    std::filesystem::remove_all(dir);
}

// Boots the game and plays a short session; any error line fails the run.
TEST(Smoke, BootAndPlayWithoutErrors)
{
    engine::LogCapture capture(true);
    lapmerge::GameRun run(Options());
    bool ok = false;
    // The clock moves 600 s between pause and resume, like a player coming back after ten minutes.
    auto answers = RunScript(run, "advance 5\npause\nclock +600\nresume\nadvance 5\nstate\nquit\n", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    engine::World::Scope scope(run.World());
    auto* boot = engine::GameObject::Find("SystemBootStrap");
    ASSERT_NE(boot, nullptr);
    auto* component = boot->GetComponent<Com::Orvane::Core::SystemBootStrap>();
    ASSERT_NE(component, nullptr);
    // The view is looked up by its full name and the static_cast checks nothing, so the name and
    // the type have to stay a matching pair.
    auto* loading = static_cast<Com::Orvane::Scripts::Module::Loading::LoadingView*>(
        Com::Orvane::Core::BasicViewManager::Instance()->FindView(
            Com::Orvane::Scripts::Module::Loading::LoadingView::FullName));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsLoaded());
    EXPECT_EQ(loading->TargetPercent(), 100);
    EXPECT_FALSE(component->IsFirstLogin()) << "the first pause clears the first-login flag";
    EXPECT_EQ(run.World().GetScene().Name(), "MainScene");
}

} // namespace

namespace {

TEST(Console, PointerCommandsReachTheGestureLayer)
{
    lapmerge::GameRun run(Options());
    bool ok = false;
    // The advance after dragpath gives the scripted drag time to end. Without it the script could
    // still be running, with the pointer down, when the two checks at the end look.
    auto answers = RunScript(
        run, "press 10 20\nmove 30 40\nrelease\ntapat 5 5\ndragpath 0 0 100 0 0.5\nadvance 1\npress x\n", ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(answers.size(), 7u);
    for (size_t i = 0; i + 1 < answers.size(); ++i)
    {
        EXPECT_EQ(answers[i]["ok"], true) << answers[i].dump();
    }
    EXPECT_EQ(answers.back()["ok"], false);
    engine::World::Scope scope(run.World());
    EXPECT_FALSE(run.World().Get<engine::Input>().IsScriptRunning());
    EXPECT_FALSE(run.World().Get<engine::Input>().IsPointerDown());
}

} // namespace
