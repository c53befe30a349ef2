// lapmerge: the game. `--headless` runs it without a window, driven by the automation console.
#include "app/console/BotPlayer.h"
#include "app/console/Console.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/OVDebug.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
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
    auto* seedOption = app.add_option("--seed", seed, "seed of the random source");
    app.add_option("--run", runFile, "console commands from FILE, or - for standard input");
    app.add_flag("--debug-log", debugLog, "show the game's debug log");
    // --- the bot ---
    bool bot = false;
    double botHours = 1.0;
    std::string botReport;
    app.add_flag("--bot", bot, "let the bot play (headless)");
    app.add_option("--hours", botHours, "game hours the bot plays")->check(CLI::PositiveNumber);
    app.add_option("--report", botReport, "the bot's report, one CSV row per game minute (default: stdout)");
    // --- end of the bot ---
    CLI11_PARSE(app, argc, argv);

    Com::Orvane::Core::OVDebug::SetCloseDebug(!debugLog);

    lapmerge::RunOptions options;
    options.savePath = save;
    options.resourcesDir = resources;
    if (!clockText.empty())
    {
        auto ticks = engine::Clock::Parse(clockText);
        if (!ticks)
        {
            std::fprintf(stderr, "lapmerge: --clock \"%s\" is not a time (expected \"YYYY-MM-DD HH:MM:SS\")\n",
                         clockText.c_str());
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
    if (*seedOption)
    {
        options.seed = seed;
    }

    if (!headless)
    {
#ifndef LAPMERGE_HAS_WINDOW
        std::fprintf(stderr, "lapmerge: this build has no window yet; running headless (lapmerge --headless)\n");
#endif
        headless = true;
        if (save.empty())
        {
            options.savePath = lapmerge::DefaultSavePath();
        }
    }
    options.headless = headless;

    lapmerge::GameRun run(options);
    // --- the bot ---
    if (bot)
    {
        int rc = lapmerge::RunBot(run, botHours, botReport);
        run.Quit();
        return rc;
    }
    // --- end of the bot ---
    lapmerge::Console console(run);
    bool ok = true;
    if (runFile.empty() || runFile == "-")
    {
        if (runFile.empty() && isatty(STDIN_FILENO))
        {
            std::fprintf(stderr, "lapmerge: headless console; type commands (advance 10, state, quit), Ctrl-D ends\n");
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
    if (!run.HasQuit())
    {
        run.Quit();
    }
    return ok ? 0 : 1;
}
