#pragma once
// The pacing targets of the shipped tables, checked against simulated runs: how soon the early
// vehicle levels come, when the attentive player reaches the long game's levels, how far the
// screens and idle players may be from it, and that nobody stops moving.
#include "app/sim/SimPlots.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace lapmerge {

// The runs of one seed: a series per strategy, named as StrategyName names them.
struct SeedRuns
{
    uint64_t seed = 1;
    double hours = 0.0; // how long each player played
    std::vector<SimSeries> series;
};

struct PacingResult
{
    int checked = 0;    // targets the runs were long enough to decide
    int undecided = 0;  // targets beyond the runs' end
    std::string missed; // the first target missed, with its figures; empty when all held
};

// Checks every target the runs can decide (with earlyOnly, the early targets alone); a target whose
// deadline lies beyond the end of a run is left undecided.
PacingResult CheckPacing(const std::vector<SeedRuns>& runs, bool earlyOnly = false);

// The targets in words, one a line, as `--check-pacing` lists them.
std::string PacingTargetsText();

// lapmerge-sim --check-pacing: plays every strategy for every seed side by side (up to `jobs` at
// once), writes the first seed's rows to `csv` (when given) and its plot, the pacing section of
// `pacingPath` from all seeds, and checks the targets. The exit status: 0 when every target held, 1
// for a missed one (named on standard error), 2 for a file that cannot be written, 3 for a failed run.
int RunPacingCheck(const std::vector<SimStrategy>& strategies, const SimOptions& base,
                   const std::vector<uint64_t>& seeds, int jobs, std::ostream* csv,
                   const std::string& plotPath, const std::string& pacingPath, bool earlyOnly = false);

} // namespace lapmerge
