// lapmerge-sim: the economy simulator. Plays the game headless with chosen kinds of player and
// writes one CSV row per game minute, a PNG plot and, with --pacing, the tables README's pacing
// section.
#include "app/console/ConsoleCommands.h"
#include "app/console/StartupTables.h"
#include "app/sim/Pacing.h"
#include "app/sim/SimPlots.h"
#include "app/sim/Simulation.h"
#include "game/boot/GameTypes.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    RegisterGameTypes();
    lapmerge::RegisterConsoleCommands();
    CLI::App app{"lapmerge-sim: the game played headless by chosen kinds of player, minute by minute"};
    std::vector<std::string> strategyNames;
    double hours = 0.0;
    double days = 0.0;
    uint64_t seed = 1;
    std::string csvPath, plotPath, tablesDir, pacingPath;
    bool frameByFrame = false;
    app.add_option("--strategy", strategyNames,
                   "idle, attentive, screens (repeat or list; default: all three)")
        ->delimiter(',');
    app.add_option("--hours", hours, "game hours each strategy plays")->check(CLI::PositiveNumber);
    app.add_option("--days", days, "game days each strategy plays (default 1)")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the random source (default 1)");
    app.add_option("--csv", csvPath, "one row per strategy and game minute (default: standard output)");
    app.add_option("--plot", plotPath, "a PNG of levels, coins and income over time, one line per strategy");
    app.add_option("--tables", tablesDir, "a folder of changed tables, read in place of the shipped ones");
    app.add_option("--pacing", pacingPath, "rewrite the pacing section of this README (the tables README)");
    app.add_flag("--frame-by-frame", frameByFrame,
                 "play every frame instead of fast-forwarding idle stretches");
    CLI11_PARSE(app, argc, argv);

    double played = hours > 0.0 ? hours : (days > 0.0 ? days : 1.0) * 24.0;
    std::vector<lapmerge::SimStrategy> strategies;
    for (const auto& name : strategyNames)
    {
        if (name == "all")
        {
            strategies = lapmerge::AllStrategies();
            continue;
        }
        auto s = lapmerge::ParseStrategy(name);
        if (!s)
        {
            std::fprintf(stderr, "lapmerge-sim: no strategy '%s' (idle, attentive, screens or all)\n",
                         name.c_str());
            return 2;
        }
        strategies.push_back(*s);
    }
    if (strategies.empty())
    {
        strategies = lapmerge::AllStrategies();
    }
    // The designer's tables are checked as the game checks its own before it starts.
    if (auto problems = lapmerge::CheckTablesAtStart({}, tablesDir); !problems.empty())
    {
        std::fprintf(stderr, "lapmerge-sim: the tables %s cannot be played:\n",
                     tablesDir.empty() ? "shipped with the game" : ("in " + tablesDir).c_str());
        for (size_t i = 0; i < problems.size() && i < 20; ++i)
        {
            std::fprintf(stderr, "  %s\n", problems[i].c_str());
        }
        if (problems.size() > 20)
        {
            std::fprintf(stderr, "  ... and %zu more\n", problems.size() - 20);
        }
        return 5;
    }
    std::ofstream csvFile;
    if (!csvPath.empty())
    {
        csvFile.open(csvPath);
        if (!csvFile)
        {
            std::fprintf(stderr, "lapmerge-sim: cannot write %s\n", csvPath.c_str());
            return 2;
        }
    }
    std::ostream& csv = csvPath.empty() ? std::cout : csvFile;
    csv << lapmerge::SimCsvHeader() << '\n';

    std::vector<lapmerge::SimSeries> series;
    for (auto strategy : strategies)
    {
        lapmerge::SimOptions options;
        options.strategy = strategy;
        options.hours = played;
        options.seed = seed;
        options.tablesDir = tablesDir;
        options.fastForward = !frameByFrame;
        lapmerge::SimSeries s{lapmerge::StrategyName(strategy), {}};
        auto wallStart = std::chrono::steady_clock::now();
        lapmerge::Simulation sim(options);
        sim.Run([&](const lapmerge::SimRow& row) {
            s.rows.push_back(row);
            csv << lapmerge::SimCsvRow(s.name, row) << '\n';
        });
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::fprintf(stderr, "lapmerge-sim: %s played %.2f h in %.1f s (%lld steps)\n", s.name.c_str(),
                     played, wall, static_cast<long long>(sim.StepsTaken()));
        series.push_back(std::move(s));
    }
    csv.flush();
    if (!csv)
    {
        std::fprintf(stderr, "lapmerge-sim: writing the rows failed\n");
        return 2;
    }
    if (!plotPath.empty())
    {
        if (auto error = lapmerge::WriteSimPlot(plotPath, series); !error.empty())
        {
            std::fprintf(stderr, "lapmerge-sim: %s\n", error.c_str());
            return 2;
        }
    }
    if (!pacingPath.empty())
    {
        std::string section = lapmerge::PacingSection(series, played, seed, {});
        if (auto error = lapmerge::ReplacePacingSection(pacingPath, section); !error.empty())
        {
            std::fprintf(stderr, "lapmerge-sim: %s\n", error.c_str());
            return 2;
        }
    }
    return 0;
}
