// lapmerge-sim: the economy simulator. Plays the game headless with chosen kinds of player and
// writes one CSV row per game minute, a PNG plot and, with --pacing, the tables README's pacing
// section.
#include "app/console/ConsoleCommands.h"
#include "app/console/StartupTables.h"
#include "app/sim/Pacing.h"
#include "app/sim/PacingCheck.h"
#include "app/sim/SimJobs.h"
#include "app/sim/SimPlots.h"
#include "app/sim/SimProgress.h"
#include "app/sim/Simulation.h"
#include "game/boot/GameTypes.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

// Exit status: 0 on success, 1 for a missed pacing target, 2 for an unknown strategy or a file
// that can't be written, 3 for a failed run and 5 for tables that can't be played; a command line
// that doesn't parse returns the code CLI11 gives it.
int main(int argc, char** argv)
{
    RegisterGameTypes();
    lapmerge::RegisterConsoleCommands();
    CLI::App app{"lapmerge-sim: the game played headless by chosen kinds of player, minute by minute"};
    std::vector<std::string> strategyNames;
    // 0 stands for "not given" here and in `jobs`; PositiveNumber keeps the user from entering it.
    double hours = 0.0;
    double days = 0.0;
    uint64_t seed = 1;
    std::string csvPath, plotPath, tablesDir, pacingPath;
    bool frameByFrame = false;
    bool checkPacing = false;
    std::string targets = "all";
    std::vector<uint64_t> seeds;
    int jobs = 0;
    app.add_option("--strategy", strategyNames,
                   "idle, attentive, screens (repeat or list; default: all three)")
        ->delimiter(',');
    app.add_option("--hours", hours, "game hours each strategy plays")->check(CLI::PositiveNumber);
    app.add_option("--days", days, "game days each strategy plays (default 1)")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the random source (default 1)");
    app.add_option("--csv", csvPath,
                   "one row per strategy and game minute (default: standard output; with --check-pacing, the "
                   "first seed's rows, and none by default)");
    app.add_option("--plot", plotPath, "a PNG of levels, coins and income over time, one line per strategy");
    app.add_option("--tables", tablesDir, "a folder of changed tables, read in place of the shipped ones");
    app.add_option("--pacing", pacingPath, "rewrite the pacing section of this README (the tables README)");
    app.add_flag(
        "--check-pacing", checkPacing,
        "play every strategy (60 days unless --days or --hours) and check the pacing targets; exit 1 "
        "with the first one missed");
    app.add_option("--targets", targets,
                   "with --check-pacing: all (default) or early (the early targets alone)")
        ->check(CLI::IsMember({"all", "early"}));
    app.add_option("--seeds", seeds,
                   "with --check-pacing: the seeds to play, each held to every target "
                   "(default: --seed)")
        ->delimiter(',');
    app.add_flag("--frame-by-frame", frameByFrame,
                 "play every frame instead of fast-forwarding idle stretches");
    app.add_option("--jobs", jobs,
                   "strategies played at once, each in a process of its own (default: all of them, up to "
                   "the number of cores; 1 plays them one after the other)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // --hours wins over --days. --days 2 gives 48 hours; with neither it is 24, or 1440 when the
    // pacing is checked.
    double played = hours > 0.0 ? hours : (days > 0.0 ? days : (checkPacing ? 60.0 : 1.0)) * 24.0;
    std::vector<lapmerge::SimStrategy> strategies;
    for (const auto& name : strategyNames)
    {
        if (name == "all")
        {
            // Replaces the names before it, so "idle,all" doesn't add the idle player a second
            // time.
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
        // The joined string is a temporary that lives until fprintf returns, so its c_str() may be
        // used here but not kept.
        std::fprintf(stderr, "lapmerge-sim: the tables %s cannot be played:\n",
                     tablesDir.empty() ? "shipped with the game" : ("in " + tablesDir).c_str());
        // At most 20 are listed: 23 problems give 20 lines and "... and 3 more".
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
        // Opened before anything is played, so a path that can't be written is reported at once
        // and not after a long simulation. An existing file is emptied here, even if a run fails
        // later.
        csvFile.open(csvPath);
        if (!csvFile)
        {
            std::fprintf(stderr, "lapmerge-sim: cannot write %s\n", csvPath.c_str());
            return 2;
        }
    }
    std::ostream& csv = csvPath.empty() ? std::cout : csvFile;
    // With the pacing check and no --csv, standard output gets no rows and so no header.
    // RunPacingCheck writes its rows without one, so the header has to come from here in both
    // modes.
    if (!checkPacing || !csvPath.empty())
    {
        csv << lapmerge::SimCsvHeader() << '\n';
    }

    lapmerge::SimOptions base;
    base.hours = played;
    base.seed = seed;
    base.tablesDir = tablesDir;
    base.fastForward = !frameByFrame;
    if (jobs == 0)
    {
        // hardware_concurrency may answer 0 when the number of cores isn't known.
        jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    if (checkPacing)
    {
        if (seeds.empty())
        {
            seeds.push_back(seed);
        }
        // RunPacingCheck limits the jobs itself, by games and not by strategies: 3 strategies over
        // 4 seeds can use up to 12.
        return lapmerge::RunPacingCheck(strategies, base, seeds, jobs, csvPath.empty() ? nullptr : &csv,
                                        plotPath, pacingPath, targets == "early");
    }
    // Also chooses the branch below: a single strategy gives 1 and is played in this process,
    // however many cores there are.
    jobs = std::min(jobs, static_cast<int>(strategies.size()));
    std::vector<lapmerge::SimRun> runs;
    // On a terminal: the game day reached, the rows made and the players still running.
    int players = static_cast<int>(strategies.size());
    // Progress goes to standard error because standard output may be carrying the rows.
    lapmerge::SimProgress progress(stderr, played / 24.0);
    if (jobs <= 1)
    {
        // One after the other in this process, each row written as it is made.
        long long rows = 0;
        for (auto strategy : strategies)
        {
            lapmerge::SimOptions options = base;
            options.strategy = strategy;
            const char* name = lapmerge::StrategyName(strategy);
            // `runs` holds the players already finished, so the one about to play counts as left:
            // for the second of three, 3 - 1 = 2.
            int left = players - static_cast<int>(runs.size());
            runs.push_back(lapmerge::PlayStrategy(options, [&](const lapmerge::SimRow& row) {
                csv << lapmerge::SimCsvRow(name, row) << '\n';
                progress.Update(row.minute, ++rows, left, players);
            }));
        }
    }
    else
    {
        // RunSideBySide flushes only the C streams before it forks; this buffer may still hold the
        // header line, which no child should take along.
        csv.flush();
        runs = lapmerge::RunSideBySide(
            strategies, base, jobs,
            [&](const std::vector<lapmerge::SimRun>& sofar, const std::vector<bool>& ended) {
                long long rows = 0;
                // The day of the player furthest behind among those still playing (of all, once none is).
                int behind = -1;
                int furthest = 0;
                int left = 0;
                for (size_t i = 0; i < sofar.size(); ++i)
                {
                    rows += static_cast<long long>(sofar[i].series.rows.size());
                    // A player still waiting for its turn has no rows and counts as minute 0, so
                    // the day shown stays at the start until every player has begun. With two
                    // players at 300 and 120 and one ended at 1440, 120 is shown with 2 left.
                    int at = sofar[i].series.rows.empty() ? 0 : sofar[i].series.rows.back().minute;
                    furthest = std::max(furthest, at);
                    if (!ended[i])
                    {
                        ++left;
                        behind = behind < 0 ? at : std::min(behind, at);
                    }
                }
                progress.Update(left > 0 ? behind : furthest, rows, left, players);
            });
    }
    // Ended before the summary lines, which go to the same stream.
    progress.End();
    std::vector<lapmerge::SimSeries> series;
    bool failed = false;
    for (auto& run : runs)
    {
        if (!run.error.empty())
        {
            std::fprintf(stderr, "lapmerge-sim: the %s player's run failed: %s\n", run.series.name.c_str(),
                         run.error.c_str());
            failed = true;
            continue;
        }
        std::fprintf(stderr, "lapmerge-sim: %s played %.2f h in %.1f s (%lld steps)\n",
                     run.series.name.c_str(), played, run.wallSeconds, static_cast<long long>(run.steps));
        // Runs from child processes were only collected so far. Writing them here, in the order of
        // the strategies, keeps each player's rows together; with one job they were written while
        // the game was played.
        if (jobs > 1)
        {
            for (const auto& row : run.series.rows)
            {
                csv << lapmerge::SimCsvRow(run.series.name, row) << '\n';
            }
        }
        series.push_back(std::move(run.series));
    }
    if (failed)
    {
        // Nothing drawn from a part of the players: the rows of those that ended are written.
        csv.flush();
        return 3;
    }
    csv.flush();
    // A stream keeps its error state, so this one test also covers the rows written while the
    // games were played.
    if (!csv)
    {
        std::fprintf(stderr, "lapmerge-sim: writing the rows failed\n");
        return 2;
    }
    // The plot and the pacing section are made only from a full set of players, since a failed run
    // has returned above.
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
