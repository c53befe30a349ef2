// lapmerge: the game. `--headless` runs it without a window, driven by the automation console.
#include "app/console/BotPlayer.h"
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "app/console/SaveTransferRun.h"
#include "app/console/StartupTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveLock.h"
#include "engine/storage/SqliteStore.h"
#include "game/boot/GameTypes.h"
#include "game/core/LanguageManager.h"
#include "game/core/OVDebug.h"

#ifdef LAPMERGE_HAS_WINDOW
#include "app/console/BackKey.h"
#include "app/console/Hotkeys.h"
#include "backend/sdl/DesktopApp.h"
#include "game/modules/informationpage/DesktopSettings.h"

#include <SDL.h>

#include <filesystem>
#endif

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

// A launch that cannot go on: the reason on standard error, and in a message box for the window.
void ReportFatal(const std::string& text, bool windowed)
{
    std::fprintf(stderr, "lapmerge: %s\n", text.c_str());
#ifdef LAPMERGE_HAS_WINDOW
    // The box is optional because it waits until someone closes it, so callers pass false for
    // headless and --screenshot runs. SDL allows this call before it is initialised, which main
    // relies on when it reports damaged tables or a held save ahead of opening a window.
    if (windowed)
    {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "LapMerge", text.c_str(), nullptr);
    }
#else
    (void)windowed;
#endif
}

} // namespace

#ifdef LAPMERGE_HAS_WINDOW
namespace {

// The game in its window on the real clock; a --run script feeds the console one line a frame,
// each frame of fixed length while it lasts.
int RunWindowed(backend::DesktopApp& window, lapmerge::RunOptions options, const std::string& runFile)
{
    // The options are a copy, so this leaves main's own untouched.
    options.headless = false;
    lapmerge::GameRun run(options);
    if (auto error = run.SaveError(); !error.empty())
    {
        ReportFatal(error, true);
        return 4;
    }
    lapmerge::Console console(run);
    std::ifstream script;
    if (runFile == "-")
    {
        // Reading standard input would stall the frames while it waits for a line.
        std::fprintf(stderr,
                     "lapmerge: the windowed game reads its --run script from a file, not standard input\n");
        return 2;
    }
    // With no script the stream stays closed, so beforeFrame reads nothing and scripted answers
    // false from the start.
    if (!runFile.empty())
    {
        script.open(runFile);
        if (!script)
        {
            std::fprintf(stderr, "lapmerge: cannot read the script %s\n", runFile.c_str());
            return 2;
        }
    }
    bool scriptOk = true;
    backend::DesktopHost host;
    // Asks the run each time instead of keeping a reference, so the host gets whichever world the
    // run has at that moment, also after a relaunch.
    host.world = [&]() -> engine::World& { return run.World(); };
    host.setPaused = [&](bool paused) { paused ? run.Pause() : run.Resume(); };
    host.quit = [&] { run.Quit(); };
    host.away = [&](double seconds) { run.Away(seconds); };
    host.pauseInBackground = [&] {
        // The settings call takes no world argument, so the scope makes the run's world the
        // current one for as long as the call lasts.
        engine::World::Scope scope(run.World());
        return Com::Orvane::Scripts::Module::InformationPage::DesktopSettings::PauseInBackground();
    };
    host.muteInBackground = [&] {
        engine::World::Scope scope(run.World());
        return Com::Orvane::Scripts::Module::InformationPage::DesktopSettings::MuteInBackground();
    };
    host.hasQuit = [&] { return run.HasQuit(); };
    // Escape puts the hotkey help away first, then closes windows.
    host.onBack = [&] {
        // A false answer means no help was showing, and only then does the key reach the views;
        // one press never does both.
        if (!lapmerge::CloseHotkeyHelp(run.World()))
        {
            lapmerge::CloseTopmostView(run.World());
        }
    };
    host.onHotkey = [&](const std::string& key) {
        lapmerge::HotkeyResult result = lapmerge::PressHotkey(run.World(), key);
        if (!result.error.empty())
        {
            std::fprintf(stderr, "lapmerge: %s: %s\n", key.c_str(), result.error.c_str());
        }
    };
    // Drawn on the spot, so a scenario captures the frame its last command left, mid-play.
    run.SetScreenshotWriter([&](const std::string& path) {
        window.RenderFrame(run.World());
        // An empty text stands for success, as in the console commands.
        return window.WriteScreenshot(path) ? std::string() : "screenshot: cannot write " + path;
    });
    host.beforeFrame = [&] {
        // An import asked for a new run on the save: started between frames, as the console's restart.
        run.RelaunchIfRequested();
        std::string line;
        // At most one line is taken per frame, so each command gets a frame to play out before the
        // next one. The read that fails at the end of the file also clears the stream's good
        // state, which is what makes scripted turn false.
        if (script.is_open() && std::getline(script, line))
        {
            bool isCommand = false;
            // A line that is not a command leaves isCommand false; it prints no answer and has no
            // effect on the exit code.
            nlohmann::json answer = console.RunLine(line, isCommand);
            if (isCommand)
            {
                // Compact output keeps each answer on one line, and the replace handler swaps
                // invalid UTF-8 for a substitute character where dump would otherwise throw. The
                // flush lets a program reading the pipe see each answer at once.
                std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                          << std::endl;
                // One failure sticks for the rest of the script, and an answer without an "ok"
                // entry counts as a failure.
                scriptOk = scriptOk && answer.value("ok", false);
            }
        }
    };
    // Once the script has run out the player has the window on the real clock.
    host.scripted = [&] { return script.is_open() && script.good(); };
    // The callbacks hold references to the locals above, so host must not be used after this
    // function returns.
    int result = window.Run(host);
    // A non-zero result from the window wins over the script's: 0 with one failed command gives 1,
    // while 3 stays 3.
    return result != 0 ? result : (scriptOk ? 0 : 1);
}

} // namespace
#endif

// Parses the options, handles a save export or import and returns, then checks the option values,
// the tables and the save lock before any game starts. The game then runs in a window, or headless
// when that was asked for or no window opens. Codes returned directly here are 1 for a failed
// command, 2 for a bad value or unreadable script, 3 for a screenshot without a window, 4 for a
// save that cannot be used and 5 for damaged tables; the parser, the bot and the save transfer
// return their own.
int main(int argc, char** argv)
{
    // Past a file size limit (ulimit -f) a write then fails with EFBIG instead of killing the game
    // without a word: the save's full-disk path keeps the changes and says so.
    std::signal(SIGXFSZ, SIG_IGN);
    RegisterGameTypes();
    lapmerge::RegisterConsoleCommands();
    CLI::App app{"LapMerge, an idle merge racing game"};
    bool headless = false;
    bool debugLog = false;
    std::string save, resources, clockText, offsetText, runFile;
    uint64_t seed = 0;
    app.add_flag("--headless", headless, "run without a window, driven by the console");
    app.add_option("--save", save, "the save file (default: a fresh temporary save when headless)");
    app.add_option("--resources", resources, "the resources directory");
    app.add_option("--clock", clockText, "start the device clock at \"YYYY-MM-DD HH:MM:SS\" (local)");
    app.add_option("--utc-offset", offsetText, "the device's local offset, +HH:MM");
    // The option itself is kept because the value cannot tell "not given" from --seed 0.
    auto* seedOption = app.add_option("--seed", seed, "seed of the random source");
    app.add_option("--run", runFile, "console commands from FILE, or - for standard input");
    app.add_flag("--debug-log", debugLog, "show the game's debug log");
    std::string server;
    app.add_option("--server", server,
                   "the game server's base URL (else LAPMERGE_SERVER, else \"server\" in settings.json "
                   "beside the save)");
    bool noRewardedAds = false;
    app.add_flag("--no-rewarded-ads", noRewardedAds, "rewarded videos answer at once that none is available");
    bool skipGuide = false;
    app.add_flag("--skip-guide", skipGuide, "guides are not shown (the first guide's board rules stay)");
    std::string language;
    app.add_option("--language", language,
                   "en or zh until the player chooses on the settings page (default: the system's locale)")
        ->check(CLI::IsMember({"en", "zh"}));
    // --- the bot ---
    bool bot = false;
    double botHours = 1.0;
    std::string botReport;
    app.add_flag("--bot", bot, "let the bot play (headless)");
    app.add_option("--hours", botHours, "game hours the bot plays")->check(CLI::PositiveNumber);
    app.add_option("--report", botReport, "the bot's report, one CSV row per game minute (default: stdout)");
    // --- end of the bot ---
    std::string screenshot;
    double screenshotAfter = 0.0;
    app.add_option("--screenshot", screenshot, "take one screenshot of the window into FILE.png, then exit");
    app.add_option("--after", screenshotAfter, "game seconds to play before the --screenshot (default 0)")
        ->check(CLI::NonNegativeNumber);
    std::string windowSize;
    app.add_option("--size", windowSize, "the window's size in points, WIDTHxHEIGHT (default 450x800)");
    // --- save export and import ---
    std::string exportFile, importFile;
    // The word save alone is a usage error: exactly one of export and import must follow. The main
    // command requires no subcommand, so a plain launch still plays.
    auto* saveCommand =
        app.add_subcommand("save", "carry a save to another machine as text")->require_subcommand(1);
    saveCommand
        ->add_subcommand("export", "write the save (--save, or the default one) into FILE, - for stdout")
        ->add_option("FILE", exportFile, "the exported text")
        ->required();
    saveCommand->add_subcommand("import", "replace the save with the one exported into FILE, - for stdin")
        ->add_option("FILE", importFile, "the exported text")
        ->required();
    // This macro returns from main on --help or a parse error, so nothing below runs in those
    // cases.
    CLI11_PARSE(app, argc, argv);

    Com::Orvane::Core::OVDebug::SetCloseDebug(!debugLog);

    if (saveCommand->parsed())
    {
        // Both touch the player's own save, and never while a game plays on it.
        std::string target = save.empty() ? lapmerge::DefaultSavePath() : save;
        std::string error;
        // The lock is a local, released only after the return value below has been computed, so it
        // covers the whole transfer.
        auto lock = engine::SaveLock::Acquire(target, error);
        if (!lock)
        {
            std::fprintf(stderr, "lapmerge: %s\n", error.c_str());
            return 4;
        }
        // Only one subcommand can have been parsed, so the two are told apart by which FILE
        // variable was filled.
        return exportFile.empty() ? lapmerge::ImportSave(target, importFile)
                                  : lapmerge::ExportSave(target, exportFile);
    }

    lapmerge::RunOptions options;
    options.savePath = save;
    options.resourcesDir = resources;
    options.rewardedAds = !noRewardedAds;
    options.server = server;
    options.skipFirstGuide = skipGuide;
    options.locale = language.empty() ? Com::Orvane::Core::LanguageManager::SystemLocale() : language;
    if (!clockText.empty())
    {
        auto ticks = engine::Clock::Parse(clockText);
        if (!ticks)
        {
            std::fprintf(stderr,
                         "lapmerge: --clock \"%s\" is not a time (expected \"YYYY-MM-DD HH:MM:SS\")\n",
                         clockText.c_str());
            return 2;
        }
        // The limit itself is accepted: "1970-01-01 00:00:00" passes and "1969-12-31 23:59:59" is
        // refused.
        if (*ticks < engine::Clock::ToTicks({1970, 1, 1, 0, 0, 0, 0}))
        {
            std::fprintf(stderr, "lapmerge: --clock \"%s\" is before 1970\n", clockText.c_str());
            return 2;
        }
        options.clockLocalTicks = *ticks;
    }
    if (!offsetText.empty())
    {
        auto offset = engine::Clock::ParseOffset(offsetText);
        if (!offset)
        {
            std::fprintf(stderr, "lapmerge: --utc-offset \"%s\" is not an offset (expected +HH:MM)\n",
                         offsetText.c_str());
            return 2;
        }
        options.utcOffsetSeconds = *offset;
    }
    // Tests whether the option was given, so --seed 0 is passed on and an absent option leaves
    // options.seed as it was.
    if (*seedOption)
    {
        options.seed = seed;
    }

    if (bot)
    {
        // The bot plays headless, on a save of its own unless one is given, and plays past the guides.
        headless = true;
        options.skipFirstGuide = true;
    }
    // This must follow the bot block, which sets headless; otherwise a bot without --save would
    // play on the player's default save. A headless launch without --save keeps an empty path.
    if (!headless && save.empty())
    {
        options.savePath = lapmerge::DefaultSavePath();
    }
    // A damaged table would give a game with no vehicles or no apron: say which and stop.
    if (auto problems = lapmerge::CheckTablesAtStart(resources); !problems.empty())
    {
        std::string text = "The game's data tables are damaged; reinstall the game or restore them:\n";
        // Lists at most 20 problems so the message box stays readable; with 23, the line after the
        // list says "... and 3 more".
        for (size_t i = 0; i < problems.size() && i < 20; ++i)
        {
            text += "  " + problems[i] + "\n";
        }
        if (problems.size() > 20)
        {
            text += "  ... and " + std::to_string(problems.size() - 20) + " more\n";
        }
        // Drops the last newline, since ReportFatal adds its own. The heading guarantees the text
        // is not empty.
        text.pop_back();
        ReportFatal(text, !headless && screenshot.empty());
        return 5;
    }
    // A second copy on the same save would merge its frames with ours: one copy per save.
    std::unique_ptr<engine::SaveLock> saveLock;
    // The lock variable is declared outside this block so the lock is held until main returns,
    // through the windowed game and the headless fallback alike. An empty path has no file to lock
    // yet.
    if (!options.savePath.empty())
    {
        std::string error;
        saveLock = engine::SaveLock::Acquire(options.savePath, error);
        if (!saveLock)
        {
            ReportFatal(error, !headless && screenshot.empty());
            return 4;
        }
    }
#ifdef LAPMERGE_HAS_WINDOW
    if (!headless)
    {
        backend::DesktopOptions desktop;
        if (!windowSize.empty())
        {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            // Exactly three conversions must succeed, and the fourth exists to catch trailing
            // text: "800x600" gives 3, "800x600px" gives 4 and "800" gives 1. The range tests run
            // only once both numbers have been filled.
            if (std::sscanf(windowSize.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 ||
                (x != 'x' && x != 'X') || w < 100 || h < 100 || w > 8192 || h > 8192)
            {
                std::fprintf(
                    stderr,
                    "lapmerge: --size \"%s\" is not a window size (expected WIDTHxHEIGHT, 100 to 8192)\n",
                    windowSize.c_str());
                return 2;
            }
            desktop.window.width = w;
            desktop.window.height = h;
        }
        desktop.screenshotPath = screenshot;
        desktop.screenshotAfter = screenshotAfter;
        desktop.silent = !screenshot.empty();
        // This folder follows the default save even when --save points elsewhere.
        desktop.screenshotDir = std::filesystem::path(lapmerge::DefaultSavePath()).parent_path().string();
        // Declared out here so the window outlives the run that RunWindowed creates and draws into
        // it.
        backend::DesktopApp window;
        std::string resourceRoot = resources.empty() ? std::string(LAPMERGE_DEFAULT_RESOURCES) : resources;
        if (window.Open(desktop, resourceRoot))
        {
            return RunWindowed(window, options, runFile);
        }
        // A window that fails to open is not fatal: control falls through to the headless path
        // with the same options, including the default save chosen above and its lock.
        std::fprintf(stderr, "lapmerge: %s; running headless (lapmerge --headless)\n",
                     window.Error().c_str());
    }
#else
    if (!headless)
    {
        std::fprintf(stderr, "lapmerge: this build has no window; running headless (lapmerge --headless)\n");
    }
#endif
    // Also reached when --headless and --screenshot are given together, since that skips the
    // window block.
    if (!screenshot.empty())
    {
        std::fprintf(stderr, "lapmerge: --screenshot needs a window, and none could be opened\n");
        return 3;
    }
    // Still false here when the launch wanted a window and got none.
    headless = true;
    options.headless = headless;

    lapmerge::GameRun run(options);
    if (auto error = run.SaveError(); !error.empty())
    {
        std::fprintf(stderr, "lapmerge: %s\n", error.c_str());
        return 4;
    }
    // --- the bot ---
    if (bot)
    {
        // The bot returns before a console is created, so --run and standard input are not read.
        int rc = lapmerge::RunBot(run, botHours, botReport);
        run.Quit();
        return rc;
    }
    // --- end of the bot ---
    lapmerge::Console console(run);
    bool ok = true;
    if (runFile.empty() || runFile == "-")
    {
        // The hint appears only when a person is typing at a terminal, and goes to standard error
        // so that standard output carries just the answers.
        if (runFile.empty() && isatty(STDIN_FILENO))
        {
            std::fprintf(
                stderr, "lapmerge: headless console; type commands (advance 10, state, quit), Ctrl-D ends\n");
        }
        ok = console.RunAll(std::cin, std::cout);
    }
    else
    {
        std::ifstream in(runFile);
        if (!in)
        {
            std::fprintf(stderr, "lapmerge: cannot read the script %s\n", runFile.c_str());
            return 2;
        }
        ok = console.RunAll(in, std::cout);
    }
    // The commands may already have quit the game, so this ends it only when they did not.
    if (!run.HasQuit())
    {
        run.Quit();
    }
    return ok ? 0 : 1;
}
