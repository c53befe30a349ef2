#pragma once
// Several strategies played side by side: each in a process of its own (a game is a world of its
// own singletons, so processes keep them apart), its rows sent back over a pipe.
#include "app/sim/SimPlots.h"
#include "app/sim/Simulation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lapmerge {

struct SimRun
{
    SimSeries series;
    int64_t steps = 0;
    double wallSeconds = 0.0;
    std::string error; // why the run gave no result; empty when it played to the end
};

// Plays one strategy in this process, handing over each row as it is made (and keeping it in the
// series), timed.
SimRun PlayStrategy(const SimOptions& options, const std::function<void(const SimRow&)>& onRow);

// Plays each strategy with `base` (its strategy replaced), up to `jobs` at once, and answers the
// runs in the order of `strategies`. A run that fails leaves the others playing.
// `onProgress` is told the runs so far and which of them have not ended yet (playing or waiting),
// whenever rows came back or a run ended.
using SimJobsProgress = std::function<void(const std::vector<SimRun>& runs, const std::vector<bool>& ended)>;
std::vector<SimRun> RunSideBySide(const std::vector<SimStrategy>& strategies, const SimOptions& base,
                                  int jobs, const SimJobsProgress& onProgress = {});
// The same for games of any options (several seeds at once), answered in their order.
std::vector<SimRun> RunSideBySide(const std::vector<SimOptions>& games, int jobs,
                                  const SimJobsProgress& onProgress = {});

// One row as a line of the pipe, and back; the income goes as a hexadecimal float, exactly.
std::string EncodeSimRow(const SimRow& row);
bool DecodeSimRow(const std::string& line, SimRow& row);

} // namespace lapmerge
